#pragma once
// The fun-tools pages that ask the online services: star-sign, zodiac and blood-type matching, the
// fingerprint reading, the number analysis, and the boy-or-girl prediction of the conception page. Each
// form sends its request off the window's thread and fills its boxes with the cut answer; without an
// answer the boxes keep only their fixed beginnings.
#include <QWidget>

namespace seldora::gui {

struct AppContext;
class ConceptionPage;
class LookupService;

QWidget* NewStarMatchForm(LookupService& lookups, QWidget* parent);
QWidget* NewZodiacMatchForm(LookupService& lookups, QWidget* parent);
QWidget* NewBloodMatchForm(LookupService& lookups, QWidget* parent);
QWidget* NewFingerprintForm(LookupService& lookups, QWidget* parent);
// A mobile number that is too short is refused with a message through the context's dialogs.
QWidget* NewNumberAnalysisForm(AppContext& context, LookupService& lookups, QWidget* parent);
// The upper form of the conception page: its button "开始推算" asks the divination service.
void ConnectBoyOrGirlForm(ConceptionPage& page, LookupService& lookups);

} // namespace seldora::gui

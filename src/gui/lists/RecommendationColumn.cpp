#include "gui/lists/RecommendationColumn.h"

#include "core/db/NameDatabase.h"
#include "core/db/NameRecord.h"
#include "core/generation/RecommendationBook.h"
#include "gui/app/AppContext.h"

#include <memory>

namespace seldora::gui::RecommendationColumn {

namespace {

AppContext* g_context = nullptr;
std::unique_ptr<RecommendationBook> g_book;

const Recommendation* Of(const NameRecord& record) {
    if (!g_context || !g_context->database || !g_context->database->isOpen()) return nullptr;
    if (!g_book) g_book = std::make_unique<RecommendationBook>(*g_context->database);
    return &g_book->of(record.name, record.surname, g_context->favourableText);
}

} // namespace

void Install(AppContext& context) {
    g_book.reset();
    g_context = &context;
}

void Remove(const AppContext& context) {
    if (g_context != &context) return;
    g_book.reset();
    g_context = nullptr;
}

std::optional<int> ValueOf(const NameRecord& record) {
    const Recommendation* r = Of(record);
    if (!r || !r->recommended) return std::nullopt;
    return r->value;
}

QString TipOf(const NameRecord& record) {
    const Recommendation* r = Of(record);
    return r ? QString::fromStdString(RecommendationTip(*r)) : QString();
}

} // namespace seldora::gui::RecommendationColumn

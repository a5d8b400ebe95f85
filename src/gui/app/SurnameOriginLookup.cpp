#include "gui/app/SurnameOriginLookup.h"

#include "core/chars/Dictionary.h"
#include "core/text/Utf8.h"

#include <mutex>

namespace seldora::gui {

namespace {

void Lookup(AppContext& context, unsigned ticket, const std::string& surname, const std::stop_token& stop) {
    std::string origin;
    if (context.database) {
        std::lock_guard guard(context.database->lock());
        if (stop.stop_requested()) return;
        if (context.database->isOpen()) origin = SurnameOrigin(*context.database, RemoveSpaces(surname));
    }
    context.deliverSurnameOrigin(ticket, std::move(origin));
}

} // namespace

void RefreshSurnameOrigin(AppContext& context, const std::string& surname) {
    Lookup(context, context.beginOriginLookup(), surname, {});
}

void StartSurnameOriginLookup(AppContext& context, std::string surname) {
    const unsigned ticket = context.beginOriginLookup();
    context.workers.start([&context, ticket, surname = std::move(surname)](std::stop_token stop) {
        Lookup(context, ticket, surname, stop);
    });
}

} // namespace seldora::gui

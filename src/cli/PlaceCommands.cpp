// seldora-cli places: the birthplace table, whole or of one province.
#include "cli/CliContext.h"
#include "core/calendar/Birthplaces.h"

namespace seldora::cli {

namespace {

int Places(CliContext& ctx) {
    if (ctx.positional().size() > 1) throw CliError{"用法：places [省]"};
    const std::string province = ctx.positional().empty() ? std::string{} : ctx.positional()[0];
    const auto places = BirthplacesOf(province);
    if (places.empty()) {
        std::string provinces;
        for (const auto& name : BirthplaceProvinces()) provinces += (provinces.empty() ? "" : "、") + name;
        throw CliError{"未找到省份「" + province + "」，可选：" + provinces};
    }
    std::string plain;
    for (const Birthplace* place : places) {
        if (ctx.json())
            ctx.print({{"province", place->province}, {"city", place->city}, {"longitude", place->longitude}}, "");
        else
            plain += (plain.empty() ? "" : "\n") + place->province + "\t" + place->city + "\t" +
                     LongitudeText(place->longitude);
    }
    if (!ctx.json()) ctx.print({}, plain);
    return 0;
}

} // namespace

void AddPlaceCommands(std::vector<CliCommand>& commands) {
    commands.push_back({{"places"}, "places [省]   the birthplaces and their longitudes (east)", Places});
}

} // namespace seldora::cli

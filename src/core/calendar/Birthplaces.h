#pragma once
// The birthplaces a parent can choose: every prefecture-level division of the mainland, the four
// municipalities and the county-level cities directly under a province, each with the longitude of its
// seat; found by "省/市" in full or short names (广东/广州, 广东省/广州市, 新疆/乌鲁木齐).
#include <string>
#include <string_view>
#include <vector>

namespace seldora {

struct Birthplace {
    std::string province, city;           // full names: "广东省", "广州市"
    std::string provinceShort, cityShort; // "广东", "广州"
    std::string kind;                     // "直辖市", "地级" or "县级"
    double longitude = 0;                 // decimal degrees east
};

// The rows of a table text ('#' lines are comments); a malformed line is left out.
std::vector<Birthplace> ParseBirthplaces(std::string_view text);

// The table the program carries, in the order of the division codes.
const std::vector<Birthplace>& Birthplaces();

// A longitude as the table and the settings file write it: "113.25".
std::string LongitudeText(double longitude);

// "广东省/广州市".
std::string BirthplaceLabel(const Birthplace& place);

// The provinces of the table in its order, full names.
std::vector<std::string> BirthplaceProvinces();

// The places of one province, named in full or short or by the start of its name; all places for "".
std::vector<const Birthplace*> BirthplacesOf(std::string_view province);

struct BirthplaceSearch {
    const Birthplace* place = nullptr;       // the one place the text names
    std::vector<const Birthplace*> candidates; // what it may have meant when it names none or several
    std::string message;                     // why no place was chosen, in Chinese, with the candidates
};

// The place named by "省/市": a name in full or short is taken as it is; otherwise the start of a name,
// which may fit several places.
BirthplaceSearch FindBirthplace(std::string_view text);

// The place with exactly these full names, or null.
const Birthplace* BirthplaceByNames(std::string_view province, std::string_view city);

} // namespace seldora

#include "tools/refdb/CharTablesBlob.h"

#include "core/chars/CharTableFormat.h"
#include "core/text/Utf8.h"

namespace refdb {

namespace ct = seldora::chartable;

namespace {

void AddSection(std::string& blob, ct::Section id, const std::string& payload) {
    ct::PutU32(blob, static_cast<uint32_t>(id));
    ct::PutU32(blob, static_cast<uint32_t>(payload.size()));
    blob += payload;
}

void PutShortText(std::string& out, const std::string& text) {
    const std::string cut = text.substr(0, 255);
    out.push_back(static_cast<char>(cut.size()));
    out += cut;
}

int ElementIndex(const std::string& element) {
    for (int i = 0; i < 5; ++i)
        if (element == ct::kElementNames[i]) return i;
    return -1;
}

} // namespace

std::string BuildCharTablesBlob(const std::map<char32_t, CharFact>& facts,
                                const std::map<std::string, std::string>& surnameReadings,
                                const UnihanData& unihan) {
    std::string kangxi, plain, traditional, element, readings, surnames, compatibility, surnameKangxi, standard;
    for (const auto& [cp, f] : facts) {
        if (f.kangxi.count > 0 && f.kangxi.count < 256) {
            ct::PutU32(kangxi, cp);
            kangxi.push_back(static_cast<char>(f.kangxi.count));
        }
        if (f.surnameKangxi > 0 && f.surnameKangxi < 256) {
            ct::PutU32(surnameKangxi, cp);
            surnameKangxi.push_back(static_cast<char>(f.surnameKangxi));
        }
        if (f.plainStrokes > 0 && f.plainStrokes < 256) {
            ct::PutU32(plain, cp);
            plain.push_back(static_cast<char>(f.plainStrokes));
        }
        // The traditional form the program shows is the form that was counted.
        if (const std::string form = f.countedForm(); !form.empty()) {
            size_t pos = 0;
            const char32_t t = seldora::DecodeUtf8(form, pos);
            if (pos == form.size()) {
                ct::PutU32(traditional, cp);
                ct::PutU32(traditional, t);
            }
        }
        if (f.tghNumber > 0 && f.tghNumber < 65536) {
            ct::PutU32(standard, cp);
            ct::PutU16(standard, static_cast<uint16_t>(f.tghNumber));
        }
        if (const int e = ElementIndex(f.element.element); e >= 0) {
            ct::PutU32(element, cp);
            element.push_back(static_cast<char>(e));
        }
        if (!f.readings.empty()) {
            std::string joined;
            for (const auto& r : f.readings) {
                if (joined.size() + r.size() + 1 > 255) break;
                if (!joined.empty()) joined += ",";
                joined += r;
            }
            ct::PutU32(readings, cp);
            PutShortText(readings, joined);
        }
    }
    for (const auto& [surname, reading] : surnameReadings) {
        PutShortText(surnames, surname);
        PutShortText(surnames, reading);
    }
    for (const auto& [cp, entry] : unihan.entries()) {
        const auto target = ParseCodePoints(entry.compatibilityVariant);
        if (target.size() != 1) continue;
        ct::PutU32(compatibility, cp);
        ct::PutU32(compatibility, target[0]);
    }
    std::string blob(ct::kMagic);
    ct::PutU32(blob, ct::kVersion);
    AddSection(blob, ct::Section::Kangxi, kangxi);
    AddSection(blob, ct::Section::Plain, plain);
    AddSection(blob, ct::Section::Traditional, traditional);
    AddSection(blob, ct::Section::Element, element);
    AddSection(blob, ct::Section::Readings, readings);
    AddSection(blob, ct::Section::SurnameReadings, surnames);
    AddSection(blob, ct::Section::Compatibility, compatibility);
    AddSection(blob, ct::Section::SurnameKangxi, surnameKangxi);
    AddSection(blob, ct::Section::StandardNumber, standard);
    return blob;
}

} // namespace refdb

#include "core/text/Gbk.h"

#include "core/text/Utf8.h"

#include <bitset>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace seldora {

namespace {

// iconv descriptors are not thread safe; each conversion opens its own, which costs little next to file I/O.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts one whole piece; returns false when the input holds an invalid or incomplete sequence.
    bool convert(std::string_view in, std::string& out) {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buffer[4096];
        while (srcLeft > 0) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst - buffer);
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) return false;
        }
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        iconv(m_cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buffer, dst - buffer);
        return true;
    }

private:
    iconv_t m_cd;
};

} // namespace

int GbkLength(std::string_view utf8) {
    int length = 0;
    ForEachCodePoint(utf8, [&](char32_t cp) { length += cp < 0x80 ? 1 : 2; });
    return length;
}

namespace {

// The Han code points of the basic plane that GB18030 writes in two bytes, found once by converting them
// all in one piece and reading the length of each sequence.
class GbkHanziSet {
public:
    GbkHanziSet() {
        std::u32string candidates;
        std::string utf8;
        for (char32_t cp = 0; cp < 0x10000; ++cp)
            if (IsHanCodePoint(cp)) {
                candidates.push_back(cp);
                utf8 += EncodeUtf8(cp);
            }
        Converter conv("GB18030", "UTF-8");
        std::string gbk;
        if (!conv.ok() || !conv.convert(utf8, gbk)) return;
        size_t at = 0;
        for (char32_t cp : candidates) {
            if (at + 1 >= gbk.size()) break;
            const auto second = static_cast<unsigned char>(gbk[at + 1]);
            const bool fourBytes = second >= 0x30 && second <= 0x39;
            if (!fourBytes) m_members.set(cp);
            at += fourBytes ? 4 : 2;
        }
    }
    bool contains(char32_t cp) const { return cp < 0x10000 && m_members.test(cp); }

private:
    std::bitset<0x10000> m_members;
};

} // namespace

bool IsGbkHanzi(char32_t cp) {
    static const auto set = std::make_unique<GbkHanziSet>();
    return set->contains(cp);
}

bool IsGbkHanziText(std::string_view utf8) {
    bool all = !utf8.empty();
    ForEachCodePoint(utf8, [&](char32_t cp) { all = all && IsGbkHanzi(cp); });
    return all;
}

bool GbkHoldsText(std::string_view utf8) {
    Converter conv("GBK", "UTF-8");
    std::string gbk;
    return conv.ok() && conv.convert(utf8, gbk);
}

std::string ToGbk(std::string_view utf8) {
    Converter conv("GB18030", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    ForEachCodePoint(utf8, [&](char32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
            return;
        }
        if (!conv.ok() || !conv.convert(EncodeUtf8(cp), out)) out.push_back('?');
    });
    return out;
}

std::string FromGbk(std::string_view gbk) {
    Converter conv("UTF-8", "GB18030");
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    size_t i = 0;
    while (i < gbk.size()) {
        unsigned char c = static_cast<unsigned char>(gbk[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // GB18030 sequences are 2 or 4 bytes long; the second byte tells which.
        size_t len = 2;
        if (i + 1 < gbk.size()) {
            unsigned char c2 = static_cast<unsigned char>(gbk[i + 1]);
            if (c2 >= 0x30 && c2 <= 0x39) len = 4;
        }
        if (c == 0x80 || c == 0xFF || i + len > gbk.size() || !conv.ok() ||
            !conv.convert(gbk.substr(i, len), out)) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        i += len;
    }
    return out;
}

} // namespace seldora

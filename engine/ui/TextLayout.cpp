/*
 * Splits UTF-8 text into measured lines using SDL_ttf, falling back to estimated metrics when the
 * library or a font cannot be used. Layout replaces invalid bytes, cuts the text at newlines and,
 * when wrapping, hands each paragraph to Breaker, which packs pieces into lines greedily. Widths,
 * line height and ascent go through Font, which opens fonts on demand and keeps them in one
 * process-wide cache. A font pointer lasts only until that cache is emptied, by ClearCache or by a
 * later Font call that finds it full, so fetch it again rather than store it.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <utility>

namespace engine {

namespace {

constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Sizes are few (the type scale times the canvas scale); the cap only guards against a caller
// that animates font sizes.
constexpr size_t kMaxCachedFonts = 64;
constexpr int kMaxPixelSize = 2048;

// Owns the open fonts, keyed by style and clamped size. A null entry records a failed open; it
// counts towards the cap and is skipped on closing.
struct FontCache {
    bool triedInit = false;
    bool ttfReady = false;
    bool warned[2] = {false, false};
    std::map<std::pair<int, int>, TTF_Font*> fonts;

    ~FontCache() { Close(); }
    // Leaves the start-up state and the warned flags alone, so a later Font call reopens fonts
    // without starting SDL_ttf again or repeating a warning.
    void Close() {
        for (auto& [key, font] : fonts) {
            if (font != nullptr && ttfReady) {
                TTF_CloseFont(font);
            }
        }
        fonts.clear();
    }
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

bool InitTtf() {
    FontCache& c = Fonts();
    // Start-up is tried once, and a failure is final. If other code has already started the
    // library, it is used as it is.
    if (!c.triedInit) {
        c.triedInit = true;
        c.ttfReady = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!c.ttfReady) {
            std::cerr << "text: SDL2_ttf failed to start (" << TTF_GetError() << "); using estimated metrics\n";
        }
    }
    return c.ttfReady;
}

int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

// Decodes one code point at i (advancing i); invalid sequences give U+FFFD and one byte.
char32_t Decode(std::string_view s, size_t& i) {
    // The caller must pass i inside the string, as this byte is read unchecked.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the string costs one byte, like the other failures, so
    // decoding resumes at the very next byte and a valid character after a bad one survives.
    if (i + static_cast<size_t>(length) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 × 64 + 41 = 233, which is
        // U+00E9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for 0, along with surrogates and values past the
    // Unicode range.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(length);
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Characters of scripts written without spaces: a line may break before and after each.
bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t'; }

// Comparing bytes is enough, because in UTF-8 these two values never occur inside a longer
// sequence.
std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// Estimated width when no font is available: a fixed advance per character.
float EstimateWidth(std::string_view s, int pixelSize) {
    float width = 0.0f;
    for (size_t i = 0; i < s.size();) {
        const char32_t cp = Decode(s, i);
        width += (IsCjk(cp) ? 1.0f : 0.55f) * static_cast<float>(pixelSize);
    }
    return width;
}

// Breakable pieces of a paragraph: a word with the spaces after it, one CJK character (with
// any spaces after it), or the spaces that open the paragraph.
std::vector<std::string_view> Pieces(std::string_view paragraph) {
    // The pieces are views into the paragraph and together cover it without gaps: "to  be" gives
    // "to  " and "be".
    std::vector<std::string_view> pieces;
    size_t start = 0;
    bool hasSpace = false;
    bool isCjk = false;
    for (size_t i = 0; i < paragraph.size();) {
        const size_t at = i;
        const char32_t cp = Decode(paragraph, i);
        if (IsSpace(cp)) {
            hasSpace = true;
            continue;
        }
        const bool cjk = IsCjk(cp);
        // Without at > start, a paragraph opening with a CJK character would yield an empty piece.
        if (at > start && (hasSpace || cjk || isCjk)) {
            pieces.push_back(paragraph.substr(start, at - start));
            start = at;
            hasSpace = false;
        }
        isCjk = cjk;
    }
    if (start < paragraph.size()) {
        pieces.push_back(paragraph.substr(start));
    }
    return pieces;
}

// Fills lines up to maxWidth. It appends to the caller's vector, which must outlive it, and line_
// holds the line still open.
class Breaker {
public:
    Breaker(FontStyle style, int size, float maxWidth, std::vector<TextLayout::Line>& lines)
        : style_(style), size_(size), maxWidth_(maxWidth), lines_(lines) {}

    void Paragraph(std::string_view paragraph) {
        line_.clear();
        for (const std::string_view piece : Pieces(paragraph)) {
            if (line_.empty()) {
                Start(piece);
                continue;
            }
            std::string candidate = line_;
            candidate += piece;
            // The joined text is measured whole, since kerning can make it differ from the sum of
            // its parts. Trailing spaces are left out, so they may hang past the edge without
            // causing a break.
            if (Width(TrimRight(candidate)) <= maxWidth_) {
                line_ = std::move(candidate);
            } else {
                Flush();
                Start(piece);
            }
        }
        // Also runs for an empty paragraph, adding an empty line, so blank lines in the text keep
        // their height.
        Flush();
    }

private:
    float Width(std::string_view s) const { return TextLayout::MeasureWidth(s, style_, size_); }

    void Flush() {
        const std::string_view text = TrimRight(line_);
        lines_.push_back({std::string(text), Width(text)});
        line_.clear();
    }

    // Opens a line with a piece, breaking the piece between characters when it is too wide.
    void Start(std::string_view piece) {
        // Expects line_ to be empty, as it is overwritten here.
        if (Width(TrimRight(piece)) <= maxWidth_) {
            line_ = std::string(piece);
            return;
        }
        for (size_t i = 0; i < piece.size();) {
            const size_t at = i;
            Decode(piece, i);
            std::string candidate = line_;
            candidate += piece.substr(at, i - at);
            // The check for an empty line lets a character wider than the limit stand alone, with
            // no empty line before it. With 10-pixel letters and a limit of 25, abcde becomes ab,
            // cd and e; the last stays open for the next piece.
            if (!line_.empty() && Width(TrimRight(candidate)) > maxWidth_) {
                Flush();
                line_ = std::string(piece.substr(at, i - at));
            } else {
                line_ = std::move(candidate);
            }
        }
    }

    FontStyle style_;
    int size_;
    float maxWidth_;
    std::vector<TextLayout::Line>& lines_;
    std::string line_;
};

}  // namespace

const char* TextLayout::FontPath(FontStyle style) { return style == FontStyle::Bold ? kBold : kRegular; }

// Opens the regular font at size 16 as a probe; the bold file is not checked.
bool TextLayout::Available() { return Font(FontStyle::Normal, 16) != nullptr; }

TTF_Font* TextLayout::Font(FontStyle style, int pixelSize) {
    if (!InitTtf()) {
        return nullptr;
    }
    FontCache& c = Fonts();
    const auto key = std::make_pair(static_cast<int>(style), ClampSize(pixelSize));
    if (const auto it = c.fonts.find(key); it != c.fonts.end()) {
        return it->second;
    }
    // A full cache is emptied whole, so font pointers handed out earlier stop being valid.
    if (c.fonts.size() >= kMaxCachedFonts) {
        c.Close();
    }
    const char* path = FontPath(style);
    TTF_Font* font = nullptr;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        font = TTF_OpenFont(path, key.second);
    }
    const int which = style == FontStyle::Bold ? 1 : 0;
    if (font == nullptr && !c.warned[which]) {
        c.warned[which] = true;
        std::cerr << "text: cannot open " << path << " (install fonts-dejavu-core); using estimated metrics\n";
    }
    c.fonts[key] = font;  // a failure is remembered too, so it is tried once per size
    return font;
}

float TextLayout::LineHeight(FontStyle style, int pixelSize) {
    if (TTF_Font* font = Font(style, pixelSize)) {
        return static_cast<float>(TTF_FontLineSkip(font));
    }
    // At size 20 this is 23.4, rounded to 23.
    return std::round(1.17f * static_cast<float>(ClampSize(pixelSize)));
}

float TextLayout::Ascent(FontStyle style, int pixelSize) {
    if (TTF_Font* font = Font(style, pixelSize)) {
        return static_cast<float>(TTF_FontAscent(font));
    }
    return std::round(0.93f * static_cast<float>(ClampSize(pixelSize)));
}

float TextLayout::MeasureWidth(std::string_view utf8, FontStyle style, int pixelSize) {
    if (utf8.empty()) {
        return 0.0f;
    }
    if (TTF_Font* font = Font(style, pixelSize)) {
        // SDL_ttf needs a terminated string, which a view does not promise.
        const std::string text(utf8);
        int w = 0;
        int h = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0) {
            return static_cast<float>(w);
        }
    }
    return EstimateWidth(utf8, ClampSize(pixelSize));
}

TextLayout::Result TextLayout::Layout(const std::string& utf8, FontStyle style, int pixelSize, float lineSpacing,
                                      float maxWidth) {
    Result r;
    r.style = style;
    r.pixelSize = ClampSize(pixelSize);
    r.lineHeight = LineHeight(style, r.pixelSize);
    r.lineAdvance = r.lineHeight * (std::isfinite(lineSpacing) ? lineSpacing : 1.0f);
    r.ascent = Ascent(style, r.pixelSize);
    // Empty text gets its line metrics but no lines, whereas a lone newline gives two empty lines.
    if (utf8.empty()) {
        return r;
    }
    // Must outlive the loop, because the paragraphs are views into it.
    const std::string text = Sanitize(utf8);
    Breaker breaker(style, r.pixelSize, maxWidth, r.lines);
    const bool wrap = maxWidth > 0.0f && std::isfinite(maxWidth);
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        std::string_view paragraph = std::string_view(text).substr(start, last ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        if (wrap) {
            breaker.Paragraph(paragraph);
        } else {
            // Unlike wrapped lines, these keep their trailing spaces, which are measured too.
            r.lines.push_back({std::string(paragraph), MeasureWidth(paragraph, style, r.pixelSize)});
        }
        if (last) {
            break;
        }
        start = end + 1;
    }
    for (const Line& line : r.lines) {
        r.width = std::max(r.width, line.width);
    }
    // The loop adds at least one line, so size() - 1 cannot wrap round. Height 23 with spacing 1.5
    // advances 34.5, so three lines take 23 + 69 = 92.
    r.height = r.lineHeight + r.lineAdvance * static_cast<float>(r.lines.size() - 1);
    return r;
}

std::string TextLayout::Sanitize(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t at = i;
        const char32_t cp = Decode(utf8, i);
        if (cp == 0xFFFD && i - at == 1) {  // an invalid byte (a real U+FFFD is three)
            Encode(cp, out);
        } else {
            out.append(utf8.substr(at, i - at));
        }
    }
    return out;
}

// Call it before SDL_ttf is shut down, as closing a font needs the library; the cache's destructor
// then has nothing to close unless fonts were opened since.
void TextLayout::ClearCache() { Fonts().Close(); }

}  // namespace engine

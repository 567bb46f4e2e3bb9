#include "platform/ui_text.h"

#include <array>
#include <atomic>

namespace ui {

namespace {

// TAROLT_LANGUAGE codes: 1..13, 2 English, 6 reserved.
constexpr int kFirstCode = 1;
constexpr int kLastCode = 13;
constexpr int kEnglish = 2;
constexpr int kReserved = 6;

std::atomic<Lookup> g_lookup{nullptr};
std::atomic<int> g_current{kEnglish};

// Base names the users know from the earlier resource libraries; code 6 is
// reserved and keeps its own name.
constexpr std::array<const char*, 13> kFiles{
    "vuvi_hun.qm", "vuvi_eng.qm", "vuvi_ger.qm", "vuvi_fre.qm", "vuvi_rom.qm",
    "vuvi_bul.qm", "vuvi_cze.qm", "vuvi_pol.qm", "vuvi_ita.qm", "vuvi_por.qm",
    "vuvi_rus.qm", "vuvi_spa.qm", "vuvi_swe.qm",
};

// The printf fields of a text in order ("%d", "%03d", "%s", "%.2lf"), "%%"
// left out.
std::string format_fields(const std::string& t) {
    std::string fields;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') continue;
        if (i + 1 < t.size() && t[i + 1] == '%') {
            ++i;
            continue;
        }
        const std::size_t end = t.find_first_of("diouxXeEfgGcsp", i + 1);
        if (end == std::string::npos) return fields + t.substr(i);
        fields += t.substr(i, end - i + 1);
        fields += ' ';
        i = end;
    }
    return fields;
}

} // namespace

void set_lookup(Lookup lookup) {
    g_lookup.store(lookup);
}

std::string text(const char* context, const std::string& english, int language) {
    if (Lookup lookup = g_lookup.load(); lookup && language != kEnglish) {
        // Texts are also formats: a translation whose fields differ from the
        // English ones would read the wrong arguments, and is not used.
        std::string t = lookup(language, context, english.c_str());
        if (!t.empty() && format_fields(t) == format_fields(english)) return t;
    }
    return english;
}

std::string text(Key key, int language) {
    return text(key.context, std::string(key.english), language);
}

std::string text(Key key) {
    return text(key, g_current.load());
}

void set_current_language(int code) {
    g_current.store(code);
}

int current_language() {
    return g_current.load();
}

const char* language_file(int code) {
    if (code < kFirstCode || code > kLastCode) return nullptr;
    return kFiles[static_cast<std::size_t>(code - 1)];
}

int companion_language(int code) {
    if (code < kFirstCode || code > kLastCode || code == kReserved)
        return kEnglish;
    return code;
}

} // namespace ui

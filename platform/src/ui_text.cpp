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

// Base names the users know from the earlier resource libraries; code 6 is
// reserved and keeps its own name.
constexpr std::array<const char*, 13> kFiles{
    "vuvi_hun.qm", "vuvi_eng.qm", "vuvi_ger.qm", "vuvi_fre.qm", "vuvi_rom.qm",
    "vuvi_bul.qm", "vuvi_cze.qm", "vuvi_pol.qm", "vuvi_ita.qm", "vuvi_por.qm",
    "vuvi_rus.qm", "vuvi_spa.qm", "vuvi_swe.qm",
};

} // namespace

void set_lookup(Lookup lookup) {
    g_lookup.store(lookup);
}

std::string text(const char* context, const std::string& english, int language) {
    if (Lookup lookup = g_lookup.load(); lookup && language != kEnglish) {
        std::string t = lookup(language, context, english.c_str());
        if (!t.empty()) return t;
    }
    return english;
}

std::string text(Key key, int language) {
    return text(key.context, std::string(key.english), language);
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

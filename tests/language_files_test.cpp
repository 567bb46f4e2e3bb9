// The language files: every text of the programs translated in every file,
// with the same format fields, and the built files found and read per code.
#include <database/archive.h>
#include <platform/language_files.h>
#include <platform/ui_text.h>
#include <shell/command_ids.h>
#include <shell/menu_table.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<Message> read_ts(const std::string& path) {
    QFile f(QString::fromStdString(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    QXmlStreamReader xml(&f);
    std::vector<Message> out;
    QString context;
    Message m;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            m = Message{context, {}, {}, false};
        } else if (xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            m.finished = xml.attributes().value("type").isEmpty();
            m.translation = xml.readElementText();
            out.push_back(m);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path << ": " << xml.errorString().toStdString();
    return out;
}

// The printf fields in order ("%d", "%03d", "%s", "%.2lf"); "%%" is none.
QStringList format_fields(const QString& text) {
    static const QRegularExpression field("%(?:%|[-+ #0]*[0-9]*(?:\\.[0-9]+)?(?:hh|h|ll|l|L|z)?[diouxXeEfgGcsp])");
    QStringList fields;
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const QString f = it.next().captured(0);
        if (f != "%%") fields << f;
    }
    return fields;
}

const std::vector<std::string> kFiles = {
    "vuvi_hun", "vuvi_eng", "vuvi_ger", "vuvi_fre", "vuvi_rom", "vuvi_bul", "vuvi_cze",
    "vuvi_pol", "vuvi_ita", "vuvi_por", "vuvi_rus", "vuvi_spa", "vuvi_swe"};

std::string ts_path(const std::string& base) {
    return std::string(HOLTER_SOURCE_DIR) + "/data/lang/" + base + ".ts";
}

// A missing text would show in English at run time; here it is named.
TEST(LanguageFiles, EveryFileTranslatesEveryText) {
    const auto english = read_ts(ts_path("vuvi_eng"));
    ASSERT_FALSE(english.empty());
    for (const std::string& base : kFiles) {
        const auto messages = read_ts(ts_path(base));
        EXPECT_EQ(messages.size(), english.size()) << base << ": run tools/lang/update_ts.sh";
        for (const Message& m : messages) {
            const std::string where = base + " [" + m.context.toStdString() + "] \"" +
                                      m.source.toStdString() + "\"";
            EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << "not translated: " << where;
            EXPECT_EQ(format_fields(m.translation), format_fields(m.source))
                << "format fields differ: " << where;
            EXPECT_EQ(m.translation.contains('\t'), m.source.contains('\t'))
                << "accelerator part differs: " << where;
        }
    }
}

// Texts a Linux user must not meet in any language: typos, Windows program
// and drive names, menus that do not exist ("Setup|Archive Setup").
TEST(LanguageFiles, NoTextCarriesTyposOrLeftoversOfAnotherSystem) {
    const char* const leftovers[] = {"Short by", "archiv size", "an destination", ".exe", ".EXE",
                                     "C:\\",    "CD-ROM",      "|",              "menupoint"};
    for (const std::string& base : kFiles)
        for (const Message& m : read_ts(ts_path(base)))
            for (const char* bad : leftovers)
                for (const QString& text : {m.source, m.translation})
                    EXPECT_FALSE(text.contains(QString::fromUtf8(bad)))
                        << base << " [" << m.context.toStdString() << "] \"" << text.toStdString()
                        << "\" holds \"" << bad << "\"";
}

class BuiltFiles : public ::testing::Test {
  protected:
    void SetUp() override { plat::qt::use_language_files(HOLTER_PROGRAM_DIR); }
    void TearDown() override {
        plat::qt::select_language(2);
        ui::set_lookup(nullptr);
    }
};

TEST_F(BuiltFiles, EachCodeReadsItsOwnFile) {
    struct Case {
        int code;
        const char* print;
    };
    const Case cases[] = {
        {1, "&Nyomtatás"}, {2, "&Print"},   {3, "&Drucken"},  {4, "&Imprimer"}, {5, "&Tipărire"},
        {6, "&Print"},     {7, "&Tisk"},    {8, "&Drukuj"},   {9, "&Stampa"},   {10, "&Imprimir"},
        {11, "&Печать"},   {12, "&Imprimir"}, {13, "&Skriv ut"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(std::filesystem::exists(plat::qt::language_file_path(c.code))) << c.code;
        EXPECT_EQ(ui::text(UI_TEXT("Menu", "&Print"), c.code), c.print) << c.code;
        EXPECT_TRUE(plat::qt::select_language(c.code)) << c.code;
        EXPECT_EQ(QCoreApplication::translate("Menu", "&Print").toStdString(), c.print) << c.code;
    }
}

// A menu entry as the menu bar shows it: no '&', no "...".
std::string shown(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '&') out += c;
    if (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.erase(out.size() - 3);
    return out;
}

// "Popup > Item" of the main window's menu in a language.
std::string menu_path_of(int language, int item_id) {
    for (const virovu::MenuEntry& popup : virovu::main_menu_table(language))
        for (const virovu::MenuEntry& item : popup.children)
            if (item.id == item_id) return shown(popup.text) + " > " + shown(item.text);
    return "(no item " + std::to_string(item_id) + ")";
}

// The archive's instructions send the user to the menus and the button the
// main window and the archive dialog show, in every language.
TEST_F(BuiltFiles, ArchiveInstructionsNameTheRealMenusInEveryLanguage) {
    for (int code = 1; code <= 13; ++code) {
        if (code == 6) continue; // reserved: English
        ASSERT_TRUE(plat::qt::select_language(code)) << code;
        const std::string step2 = db::archive::step2_text();
        const std::string step3 = db::archive::step3_text();
        const std::string setup = menu_path_of(code, virovu::cmd::kArchiveSetup);
        const std::string archive = menu_path_of(code, virovu::cmd::kDbArchive);
        EXPECT_NE(step2.find(setup), std::string::npos) << code << ": " << step2 << " / " << setup;
        EXPECT_NE(step3.find(archive), std::string::npos) << code << ": " << step3 << " / " << archive;
        EXPECT_NE(step3.find(ui::text(UI_TEXT("Virovu", "Validate"), code)), std::string::npos) << code;
    }
    ASSERT_TRUE(plat::qt::select_language(2));
    EXPECT_EQ(db::archive::step2_text(),
              "2. Check setup.\n\tReopen the program, and make sure that the directory selected in "
              "Setup > Archive setup points to the place where to copy!\n\n");
    EXPECT_EQ(db::archive::step3_text(), "3. Validation.\n\tChoose DBase > Archive and press the Validate button!");
}

TEST(LanguageFilesMissing, EnglishServesWithoutAFile) {
    const auto dir = std::filesystem::temp_directory_path() / "holter-no-language-files/";
    std::filesystem::create_directories(dir);
    plat::qt::use_language_files(dir.string());
    EXPECT_FALSE(plat::qt::select_language(3));
    EXPECT_EQ(ui::text(UI_TEXT("Menu", "&Print"), 3), "&Print");
    EXPECT_EQ(QCoreApplication::translate("Menu", "&Print"), "&Print");
    EXPECT_TRUE(plat::qt::select_language(2)); // English needs no file
    ui::set_lookup(nullptr);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

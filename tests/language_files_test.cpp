// The language files: every text of the programs translated in every file,
// with the same format fields, and the built files found and read per code.
#include <platform/language_files.h>
#include <platform/ui_text.h>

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

/*
 * Checks how texts are filled in, chosen by language and verified. Formatting is tested by itself,
 * then through Translate with texts provided by the test, where the language also decides the
 * separators. The last test runs the content check over faulty texts and reads the problems it
 * reports.
 */
#include "platform/services/localization.h"

#include "tests/support/services_test.h"

namespace platform {
namespace {

using namespace std::string_view_literals;  // a key of a test is no key of the code

using LocalizationTest = ServicesTest;
using testing::HasSubstr;

TEST_F(LocalizationTest, FillsPlaceholders) {
    // Halves round away from zero, as -999.5 and 0.25 show, and a value that rounds to zero loses
    // its minus sign. 0.1F is widened to a double here, yet must not print the digits this adds.
    // What is no valid placeholder, or has no argument, stays as written.
    const std::tuple<const char*, double, const char*> cases[] = {{"{0:n0}", 1234567, "1,234,567"},
                                                                  {"{0:n0}", -999.5, "-1,000"},
                                                                  {"{0:n0}", -0.2, "0"},
                                                                  {"{0:00}", 7, "07"},
                                                                  {"{0:00}", 123, "123"},
                                                                  {"{0:0.0}", 0.25, "0.3"},
                                                                  {"{0:0.##}", 2, "2"},
                                                                  {"x{0}", 0.1F, "x0.1"},
                                                                  {"{0}/{0}", 1e6, "1000000/1000000"},
                                                                  {"{1} {a} {0:?} {} {0", 1, "{1} {a} {0:?} {} {0"}};
    for (const auto& [format, number, expected] : cases) EXPECT_EQ(FormatText(format, number), expected);
    EXPECT_EQ(FormatText("{1} {0}", "{1}", 2), "2 {1}") << "an argument is never read as a format";
}

TEST_F(LocalizationTest, TheChosenLanguageGivesTextsAndSeparatorsAndIsKept) {
    Use<Content>().Provide("texts/test", R"({"test_pay": {"en": "Pay {0:n0}", "de": "Zahle {0:n0}"}})");
    EXPECT_EQ(Translate("test_pay"sv, 2500), "Pay 2,500");
    Use<Localization>().SetLanguage("French");
    // The text has no French, and the gap gives an empty text instead of the English one.
    EXPECT_EQ(Translate("test_pay"sv, 2500), "");
    Use<Localization>().SetLanguage("German");
    // An unknown language is ignored, so German stays chosen.
    Use<Localization>().SetLanguage("Latin");
    EXPECT_EQ(Translate("test_pay"sv, 2500), "Zahle 2.500");
    EXPECT_EQ(Translate("test_absent"sv), "");
    // A second instance finds the choice too, so it was stored and not just held in memory.
    EXPECT_EQ(Localization().CurrentLanguage(), "German");
}

TEST_F(LocalizationTest, TheCheckFindsGapsMismatchesAndTwins) {
    // The first text lacks Spanish, the second has another placeholder in German than elsewhere,
    // and the third takes a key that texts/languages already has.
    Use<Content>().Provide("texts/test", R"({"test_gap": {"en": "a", "fr": "a", "de": "a"},
        "test_mismatch": {"en": "{0}", "fr": "{0}", "de": "{1}", "es": "{0}"},
        "French": {"en": "a", "fr": "a", "de": "a", "es": "a"}})");
    ContentReport report;
    Use<Localization>().Check(report);
    EXPECT_THAT(report.Problems(), testing::ElementsAre(HasSubstr("test_gap"), HasSubstr("test_mismatch.de"),
                                                        HasSubstr("already in texts/languages")));
    // A key read from content must exist, whereas Translate answers an absent one with an empty
    // text.
    EXPECT_THROW(ParsedText(R"("test_absent")", "key", true).Root().As<TextKey>(), ContentError);
}

}  // namespace
}  // namespace platform

// The text and link forms of the HTML pages: whatever bytes a file name
// holds, the page stays valid UTF-8, shows the name and still links to it.
#include "screen/html_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
  const char* name;
  std::string bytes;
  std::string html;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class HostText : public ::testing::TestWithParam<TextCase> {};

TEST_P(HostText, IsValidUtf8ShowingEveryByte) {
  EXPECT_EQ(dlg::HtmlText(GetParam().bytes), GetParam().html);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostText,
    ::testing::Values(TextCase{"plain", "dialogs/main.scp", "dialogs/main.scp"},
                      TextCase{"reserved", "a\"b<i>&c'", "a&quot;b&lt;i&gt;&amp;c'"},
                      TextCase{"utf8_kept", "br\xC3\xB6ken \xE2\x82\xAC \xF0\x9F\x98\x80",
                               "br\xC3\xB6ken \xE2\x82\xAC \xF0\x9F\x98\x80"},
                      // Line end and escape as the display shows them: U+25D9, U+2190.
                      TextCase{"controls", "a\nb\x1b",
                               "a\xE2\x97\x99"
                               "b\xE2\x86\x90"},
                      TextCase{"stray_bytes", "x\xFF\xFEy\x80", "x\\xFF\\xFEy\\x80"},
                      TextCase{"latin1", "caf\xE9.scp", "caf\\xE9.scp"},
                      TextCase{"overlong", "\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
                      TextCase{"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                      TextCase{"past_last_code_point", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                      // A cut sequence leaves the byte after it to be read on its own.
                      TextCase{"cut_sequence", "\xE2\x82<", "\\xE2\\x82&lt;"},
                      TextCase{"cut_at_end", "a\xF0\x9F\x98", "a\\xF0\\x9F\\x98"},
                      // C1 controls are valid UTF-8 but invisible, and terminals act on them.
                      TextCase{"c1_control",
                               "\xC2\x9B"
                               "2J",
                               "\\xC2\\x9B"
                               "2J"},
                      // No XML parser takes U+FFFE; U+FFFD is a character like any other.
                      TextCase{"noncharacter", "\xEF\xBF\xBE\xEF\xBF\xBD",
                               "\\xEF\\xBF\\xBE\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayText, ReadsEveryByteThroughTheDisplaySet) {
  // 0x82 is e-acute, 0xC9 a double corner, 0x0D a note, '<' stays reserved.
  EXPECT_EQ(dlg::HtmlDisplayText("\x82\xC9<\r"), "\xC3\xA9\xE2\x95\x94&lt;\xE2\x99\xAA");
}

TEST(Link, PercentEncodesEveryByteButTheUnreservedOnes) {
  EXPECT_EQ(dlg::HtmlLink("Ab-9_.~"), "Ab-9_.~");
  EXPECT_EQ(dlg::HtmlLink("a b#?\"<&\n\xFF/x.png"), "a%20b%23%3F%22%3C%26%0A%FF%2Fx.png");
}

}  // namespace

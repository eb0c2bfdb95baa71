// Turning a dragged text/uri-list into the paths of the dropped files.
#include <gtest/gtest.h>

#include "platform/uri_list.h"

namespace {

// Each case pairs a dragged text/uri-list with the exact local paths expected from it. An empty
// paths vector means no line may yield a path.
struct UriCase {
    // Printed only when the expectation fails. The test names come from the case index instead.
    const char* what;
    std::string text;
    std::vector<std::string> paths;
};

// Parameterised fixture with no state of its own. Each UriCase from the instantiation below runs
// the same single check.
class UriList : public ::testing::TestWithParam<UriCase> {};

TEST_P(UriList, GivesTheLocalPaths) {
    const UriCase& c = GetParam();
    EXPECT_EQ(localPathsFromUriList(c.text), c.paths) << c.what;
}

// Cases are named case0, case1 and so on by position, so inserting one renames every case after
// it. The cases also pin down line-level rules. "%25%23" decodes to "%#". A broken escape such as
// "%4" drops only its own line, and "/fine" below it still counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, UriList,
    ::testing::Values(
        UriCase{"one file, CRLF", "file:///home/kim/pack.zelkmod\r\n", {"/home/kim/pack.zelkmod"}},
        UriCase{"spaces as %20", "file:///home/kim/Moon%20Jump%20(2).zelkmod\r\n",
                {"/home/kim/Moon Jump (2).zelkmod"}},
        UriCase{"UTF-8 names as escaped bytes", "file:///tmp/%C3%BCber%20m%C3%B6d.zip\r\n",
                {"/tmp/\xC3\xBC" "ber m\xC3\xB6" "d.zip"}},
        UriCase{"UTF-8 left unescaped", "file:///tmp/\xC3\xA9t\xC3\xA9.txt", {"/tmp/\xC3\xA9t\xC3\xA9.txt"}},
        UriCase{"localhost host", "file://localhost/srv/a.zelkmod\r\n", {"/srv/a.zelkmod"}},
        UriCase{"LOCALHOST in capitals", "FILE://LocalHost/srv/a.zelkmod", {"/srv/a.zelkmod"}},
        UriCase{"another host is not local", "file://fileserver/share/a.zelkmod\r\n", {}},
        UriCase{"a host that starts like localhost", "file://localhost.example/a.zip", {}},
        UriCase{"file:/path without a host", "file:/tmp/a.txt", {"/tmp/a.txt"}},
        UriCase{"two files in drop order", "file:///a/one.zip\r\nfile:///b/two.zelkmod\r\n",
                {"/a/one.zip", "/b/two.zelkmod"}},
        UriCase{"LF only and no final line break", "file:///a/one.zip\nfile:///b/two.zip", {"/a/one.zip", "/b/two.zip"}},
        UriCase{"comments and blank lines skipped", "# from the file manager\r\n\r\nfile:///a/x.txt\r\n#file:///no\r\n",
                {"/a/x.txt"}},
        UriCase{"non-file URIs ignored", "http://example.invalid/mod.zip\r\nsmb://server/a.zip\r\nfile:///ok.zip\r\n",
                {"/ok.zip"}},
        UriCase{"escaped percent, hash and newline", "file:///a/100%25%23b%0Ac", {"/a/100%#b\nc"}},
        UriCase{"lower-case escapes", "file:///a/%e2%82%ac.zip", {"/a/\xE2\x82\xAC.zip"}},
        UriCase{"broken escapes skip the line", "file:///a/%zz.zip\r\nfile:///a/%4\r\nfile:///a/b%\r\nfile:///fine\r\n",
                {"/fine"}},
        UriCase{"an escaped NUL skips the line", "file:///a/%00b.zip\r\n", {}},
        UriCase{"a relative file URI is not a path", "file:a.zip\r\nfile://\r\n", {}},
        UriCase{"a query or fragment is not part of the path", "file:///a/b.zip?x=1\r\nfile:///c/d.zip#top\r\n",
                {"/a/b.zip", "/c/d.zip"}},
        UriCase{"an empty list", "", {}}),
    [](const ::testing::TestParamInfo<UriCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace

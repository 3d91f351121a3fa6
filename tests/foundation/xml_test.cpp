/*
 * Checks a lenient XML reader on odd and broken texts, and a writer whose output that reader must
 * be able to take back. Reader tests compare the tag, attribute text and value, and where it
 * matters the place where reading stopped. Writer tests compare exact bytes or read the objects
 * back: FindXmlRoot moves the stream behind the root tag, and ReadXmlElements carries on from
 * there. Writing leaves the stream at its end, so a test sets the position to 0 before it reads.
 */
#include <orv/foundation/streams.h>
#include <orv/runtime/textfile.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/tempfolder.h"

namespace orv {
namespace {

constexpr XmlFormat kFormat{.root = "matrix", .classText = "TMatrix", .version = "6.0"};

// A tag's value is its index in kTags, so both lists must keep the same order. Names that are not
// listed come back as Invalid.
enum Tag { Cell, Mark, End, Invalid };
constexpr std::string_view kTags[] = {"cell", "mark", "/matrix", "invalidtag"};

TEST(XmlReader, SplitsOneElementAlikeInStreamsAndFiles) {
    // A value runs to the end tag of exactly its own name, in any case, so "</cells>" and a second
    // "<cell>" stay inside it. Only a blank ends a name: after a tab, "cell\tix" is one unknown
    // name whose end tag is missing, and the value takes the rest of the text.
    const struct {
        std::string text;
        Tag tag;
        std::string attr, value, rest;
    } cases[] = {
        {R"(x<CELL  ix="1" iy="2" >0.5</Cell>y)", Cell, R"(ix="1" iy="2")", "0.5", "y"},
        {"<cell>a>b<c/></cells>\r\n<cell></cell>y", Cell, "", "a>b<c/></cells>\r\n<cell>", "y"},
        {R"(<mark pos="3" />y)", Mark, R"(pos="3")", "", "y"},
        {"<mark/>y", Mark, "", "", "y"},
        {"</matrix><matrix>", End, "", "", "<matrix>"},
        {"<foo>x</foo>y", Invalid, "", "x", "y"},
        {"<cell\tix>1</cell>", Invalid, "", "1</cell>", ""},
        {"<cell>12", Cell, "", "12", ""},
        {"</matrix", Invalid, "", "", ""},
        {"<>></>y", Invalid, "", ">", "y"},
        {"none", Invalid, "", "", ""},
    };
    for (const auto& [text, tag, attr, value, rest] : cases) {
        SCOPED_TRACE(text);
        // The old contents show that both outputs are overwritten even when no tag is found.
        std::string gotAttr = "old";
        std::string gotValue = "old";
        TMemoryStream stream(text);
        EXPECT_EQ(ReadNextTagInStream(stream, kTags, gotAttr, gotValue), tag);
        EXPECT_EQ(std::tie(gotAttr, gotValue), std::tie(attr, value));
        EXPECT_EQ(text.substr(stream.Position()), rest);

        // The file reader must stop at the same byte as the stream reader, so any look-ahead it
        // does must not be lost to the next read.
        std::istringstream file(text);
        EXPECT_EQ(ReadNextTagInTextFile(file, kTags, gotAttr, gotValue), tag);
        EXPECT_EQ(std::tie(gotAttr, gotValue), std::tie(attr, value));
        // The iterator reads the buffer directly, so it still works after the reader has hit the
        // end and set the stream's state.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), rest);
    }
}

TEST(XmlReader, FindsANamedElementAtAnyDepth) {
    // The result is 0 for a complete element, -2 when its end tag is missing and -1 when no such
    // element exists. With -2 the rest of the text is still handed over as the value.
    const struct {
        std::string text;
        int result;
        std::string attr, value;
    } cases[] = {{"<><a><B n=1>x</b></a>", 0, "n=1", "x"},
                 {"<a><b n=1/>x</b>", 0, "n=1", ""},
                 {"<b>rest", -2, "", "rest"},
                 {"<a n=1>b</a>", -1, "", ""}};
    for (const auto& [text, result, attr, value] : cases) {
        TMemoryStream stream(text);
        std::string gotAttr;
        std::string gotValue;
        EXPECT_EQ(ScanStreamForXMLTag(stream, "B", gotAttr, gotValue), result) << text;
        EXPECT_EQ(std::tie(gotAttr, gotValue), std::tie(attr, value)) << text;
    }
}

TEST(XmlReader, PicksAnAttributeUnlessTheTextBeforeItIsMalformed) {
    // Attributes are parsed from the left, and a malformed one ends the search: "a==1 b=2" gives
    // nothing for b. A quote straight after an unquoted value only ends that value, so n is found
    // in m=4"n=5. Absent and malformed attributes both give an empty text.
    const struct {
        std::string_view text, name, value;
    } cases[] = {{R"(ix="1" iy="2")", "IY", "2"},
                 {R"(ix="1" iy="2")", "iz", ""},
                 {R"(a b = " x=y ")", "a b", " x=y "},
                 {R"(e="" m=4 n=5)", "n", "5"},
                 {R"(m=4"n=5 )", "n", "5"},
                 {R"(x"y="1")", "y", ""},
                 {"a==1 b=2", "b", ""},
                 {"a=1=2 b=2", "b", ""},
                 {R"(a="open)", "a", ""},
                 {"a= ", "a", ""}};
    for (const auto& [text, name, value] : cases) EXPECT_EQ(ScanForXMLAttrib(text, name), value) << text;

    EXPECT_EQ(XmlIntAttribute(R"(ix="1" iy="-25")", "iy"), -25);
    EXPECT_EQ(XmlIntAttribute("ix=7", "ix"), 7);
    // A missing attribute gives 0 and cannot be told from a written zero.
    EXPECT_EQ(XmlIntAttribute("", "ix"), 0);
}

TEST(XmlReader, FindsTheRootBySignatureIdAndTheCallersCheck) {
    const std::string text =
        "<matrix id=\"abc\" n=\"1\">\n"
        "<other sig=\"Velkarist\" id=\"abc\" n=\"2\">\n"
        "<matrix sig=\"Velkarist\" dim=\"3\" id=\"abc\" n=\"3\">\n"
        "<matrix sig=\"Velkarist\" dim=\"2\" n=\"4\">\n"
        "<MATRIX SIG=\"VELKARIST\" DIM=\"2\" ID=\" aBC \" n=\"5\">";
    const auto flat = [](const XmlRoot& root) { return root.IntAttribute("dim") == 2; };
    for (const auto& [id, line] : {std::pair{"", 4}, {"Abc", 5}, {"ab", 0}}) {
        TMemoryStream stream(text);
        const auto root = FindXmlRoot(stream, "matrix", id, flat);
        EXPECT_EQ(root ? root->IntAttribute("n") : 0, line) << id;
    }
}

TEST(XmlWriter, WritesEveryKindOfLine) {
    // The first list of attributes is written before the id and the second after it.
    XmlWriter xml(kFormat, "data", {{"dim", 2}}, {{"map", "World.JPG"}});
    xml.Element("numcols", 3);
    xml.Element("cell", "a<b", {{"ix", 3}, {"checked", ""}});
    xml.BlockElement("corners", "[1,2] ");
    xml.EmptyElement("mark", {{"ix", -1}});
    TMemoryStream stream;
    xml.WriteTo(stream, true);
    // Values are written as they are, without escapes, so "a<b" keeps its bracket and the block
    // its trailing blank.
    EXPECT_EQ(stream.Memory(),
              "<?xml version=\"1.0\"?>\r\n\r\n<!-- TMatrix / Orvelle -->\r\n"
              "<matrix sig=\"Velkarist\" vers=\"6.0\" dim=\"2\" id=\"data\" map=\"World.JPG\">\r\n"
              "<numcols>3</numcols>\r\n<cell ix=\"3\" checked=\"\">a<b</cell>\r\n"
              "<corners>\r\n[1,2] \r\n</corners>\r\n<mark ix=\"-1\" />\r\n</matrix>\r\n");
    stream.SetPosition(0);
    // Values keep their case, although names are compared without it.
    EXPECT_EQ(FindXmlRoot(stream, "matrix", "")->Attribute("map"), "World.JPG");
}

TEST(XmlWriter, ObjectsInOneStreamAreReadBackInTurnWhateverTheirIds) {
    // Blanks, a tab and a '>' inside the quotes must neither end the root tag early nor be
    // changed.
    const std::string_view ids[] = {"first", " Blanks ", "a\tb", "a>b"};
    TMemoryStream stream;
    for (const std::string_view id : ids) {
        XmlWriter xml(kFormat, id);
        xml.Element("cell", id);
        xml.WriteTo(stream, id == ids[0]);
    }
    stream.SetPosition(0);
    for (const std::string_view id : ids) {
        ASSERT_TRUE(FindXmlRoot(stream, "matrix", id)) << id;
        std::string cells;
        // Stopping at "/matrix" leaves the stream right behind this object, where the next
        // FindXmlRoot starts. The end tag adds an empty value, so cells holds just the one cell.
        EXPECT_TRUE(ReadXmlElements<Tag>(stream, kTags, [&](Tag tag, auto&, auto& value) {
            cells += value;
            return tag == End ? kXmlDone : kXmlGoOn;
        }));
        EXPECT_EQ(cells, id);
    }
    // Running out of elements before the callback returns kXmlDone counts as failure.
    EXPECT_FALSE(ReadXmlElements<Tag>(stream, kTags, [](Tag, auto&, auto&) { return kXmlGoOn; }));
}

TEST(XmlWriter, RefusesWhatCouldNotBeReadBack) {
    // A quote would end the id early, and a line break is refused in either form.
    for (const char* id : {"a\"b", "a\nb", "a\rb"}) EXPECT_THROW(XmlWriter(kFormat, id), EInOutError) << id;
    XmlWriter xml(kFormat, "");
    // End tags match in any case, so the value would be cut after "x".
    EXPECT_THROW(xml.Element("cell", "x</CELL>y"), EInOutError);
    // In an element's attribute '>' is refused, although an id may hold it.
    EXPECT_THROW(xml.EmptyElement("mark", {{"note", "a>b"}}), EInOutError);
}

TEST(XmlWriter, ReportsAFileThatCannotBeWritten) {
    const test::TempFolder folder;
    const XmlWriter xml(kFormat, "");
    EXPECT_THROW(xml.SaveToFile(folder.Path("missing/a.xml")), EInOutError);

    // The skip comes after the missing folder, so that case is tested on every system.
    if (!std::filesystem::exists(test::kFullDisk)) GTEST_SKIP() << "no device that is always full";
    // Such a device can be opened, and buffered output may fail only when it is flushed, so a
    // successful open proves nothing.
    EXPECT_THROW(xml.SaveToFile(test::kFullDisk), EInOutError);
    // Here the caller owns the open file, so WriteTo has to report the failure itself and cannot
    // leave it to the closing.
    std::ofstream open = CreateFile(test::kFullDisk);
    EXPECT_THROW(xml.WriteTo(open, false), EInOutError);
}

}  // namespace
}  // namespace orv

// The report list's file, an XML form of its columns, rows and settings.
#include <orv/controls/replist.h>
#include <orv/runtime/stream.h>

#include <library/samples.h>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

using File = const std::string&;
constexpr std::string_view kId = "sample";

void Fill(TReportListView& list) {
    test::Fill(list);
}

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        ForObjects<TReportListView>({
            .name = "ReportListXml",
            .read = [](TReportListView& l, File f) { return l.LoadFromXMLFile(f, ""); },
            .write = [](TReportListView& l, File f) { l.SaveAsXMLFile(f, kId); },
            .readAbsent = [](TReportListView& l, File f, std::string_view id) {
                return l.LoadFromXMLFile(f, id);
            },
            .fill = Fill,
        }),
        ForObjects<TReportListView>({
            .name = "ReportListXmlStream",
            .read = [](TReportListView& l, File f) {
                TFileStream stream(f, fmOpenRead);
                return l.ReadFromXMLStream(stream, "");
            },
            .write = [](TReportListView& l, File f) {
                TFileStream stream(f, fmCreate);
                l.WriteToXMLStream(stream, true, kId);
            },
            .readAbsent = [](TReportListView& l, File f, std::string_view id) {
                TFileStream stream(f, fmOpenRead);
                return l.ReadFromXMLStream(stream, id);
            },
            .fill = Fill,
        }),
    };
    return readers;
}

}  // namespace orv::fuzz

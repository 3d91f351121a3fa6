// The report list's file, an XML form of its columns, rows and settings.
#include <orv/controls/replist.h>

#include "xmlformats.h"

namespace orv::fuzz {

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        XmlFile<TReportListView>("ReportListXml"),
        XmlStream<TReportListView>("ReportListXmlStream"),
    };
    return readers;
}

}  // namespace orv::fuzz

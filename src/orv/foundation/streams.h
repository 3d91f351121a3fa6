// Everything that reads, writes and edits streams.
//
//     streams/streamio.h    lines, numbers and searches on a TStream
//     streams/textio.h      one view of a TStream or a standard stream, for formats that serve both
//     streams/xmlreader.h   the element reader and root finder of the library's XML files
//     streams/xmlwriter.h   their writer
//     streams/xmlobject.h   the base of the objects that are stored in them
//     streams/extract.h     a small command language that cuts data out of a stream
//     streams/replace.h     search and replace by regular expression
#pragma once

#include <orv/foundation/streams/extract.h>
#include <orv/foundation/streams/replace.h>
#include <orv/foundation/streams/streamio.h>
#include <orv/foundation/streams/textio.h>
#include <orv/foundation/streams/xmlobject.h>
#include <orv/foundation/streams/xmlreader.h>
#include <orv/foundation/streams/xmlwriter.h>

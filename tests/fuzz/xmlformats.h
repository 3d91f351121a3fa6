// The two forms of XML that most classes read and write: a file, and a stream that may hold more.
#pragma once

#include <orv/runtime/stream.h>

#include <library/samples.h>

#include "fuzz.h"

namespace orv::fuzz {

/// The identifier under which samples are written; a reader is given none, which takes any.
inline constexpr std::string_view kXmlId = "sample";

template <class T>
Reader XmlFile(std::string name) {
    return ForObjects<T>({
        .name = std::move(name),
        .read = [](T& x, const std::string& f) { return x.LoadFromXMLFile(f, ""); },
        .write = [](T& x, const std::string& f) { x.SaveAsXMLFile(f, kXmlId); },
        .readAbsent = [](T& x, const std::string& f,
                         std::string_view id) { return x.LoadFromXMLFile(f, id); },
        .fill = [](T& x) { test::Fill(x); },
    });
}

template <class T>
Reader XmlStream(std::string name) {
    return ForObjects<T>({
        .name = std::move(name),
        .read =
            [](T& x, const std::string& f) {
                TFileStream stream(f, fmOpenRead);
                return x.ReadFromXMLStream(stream, "");
            },
        .write =
            [](T& x, const std::string& f) {
                TFileStream stream(f, fmCreate);
                x.WriteToXMLStream(stream, true, kXmlId);
            },
        .readAbsent =
            [](T& x, const std::string& f, std::string_view id) {
                TFileStream stream(f, fmOpenRead);
                return x.ReadFromXMLStream(stream, id);
            },
        .fill = [](T& x) { test::Fill(x); },
    });
}

}  // namespace orv::fuzz

// What the marks of <orv/runtime/enums.h> mean in a program that uses the controls: each marked
// namespace gets a Qt meta-object, so that a form stores its enumerations by name. Orvelle::widgets
// names this header to the core's headers through ORVELLE_ENUM_MARKS; nothing includes it directly.
#pragma once

#include <QtCore/qobjectdefs.h>

#define ORV_ENUM_NAMESPACE Q_NAMESPACE
#define ORV_ENUM(Enum) Q_ENUM_NS(Enum)
#define ORV_SET_ENUM(Enum) Q_FLAG_NS(Enum)

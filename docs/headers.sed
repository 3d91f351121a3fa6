# Prepares a header for Doxygen.

# The prose that opens it becomes the description of the file.
1,/^#pragma once/ s,^//\( \|$\),///\1,
1 s,^///,/// @file\n///,

# The definitions of the macros stay whole.
/^#define ORV_PUBLISH.*\\$/,/[^\\]$/ b

# A property whose setter has a name of its own also has a setter named after itself.
s|^ *ORV_PUBLISH_VIA([^,]*, \(\w*\), \(\w*\)).*|public: void Set\1(auto value); ///< The same as \2().|
/^ *ORV_PUBLISH/ d

# What all targets of the project have in common.

# Sets `variable` to the sources and headers that match the patterns, in all folders below.
function(orvelle_sources variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    list(FILTER files INCLUDE REGEX "\\.(cpp|h)$")
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

function(orvelle_configure target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${ORVELLE_WERROR}>:-Werror>
        # GCC 12 sees an overlap in every "literal" + std::string (its bug 105329).
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# The libraries are shared, so that a host and the Designer plugin it loads see the same classes.
function(orvelle_add_library name)
    set(target orvelle_${name})
    add_library(${target} SHARED ${ARGN})
    add_library(Orvelle::${name} ALIAS ${target})
    orvelle_configure(${target})
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    # Under the fuzzer the sanitizers' runtime and the coverage counters come with the program, not the library.
    if(NOT ORVELLE_FUZZ)
        target_link_options(${target} PRIVATE LINKER:--no-undefined)
    endif()
    set_target_properties(${target} PROPERTIES
        EXPORT_NAME ${name} VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} EXPORT OrvelleTargets)
endfunction()

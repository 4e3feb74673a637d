// The catalogue of checks for host engineers: the prose of a template
// (docs/checks.md.in) around what the checkers' tables say, so that it
// cannot drift from them.
#ifndef TOOLS_CATALOGUE_CATALOGUE_H
#define TOOLS_CATALOGUE_CATALOGUE_H

#include <string>
#include <string_view>

struct RenderedCatalogue {
    std::string text;   // the whole catalogue as Markdown
    std::string error;  // empty unless the template is at fault
};

// Every placeholder of the template ({{unchecked types}}, {{first unknown
// type}}, {{reachable checks}}, {{unreachable checks}}) replaced. An unknown
// or missing one is an error.
RenderedCatalogue RenderCatalogue(std::string_view templateText);

#endif

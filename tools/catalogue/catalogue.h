// The catalogue of checks for host engineers, written from the checkers'
// item tables so that it cannot drift from them.
#ifndef TOOLS_CATALOGUE_CATALOGUE_H
#define TOOLS_CATALOGUE_CATALOGUE_H

#include <string>

// The whole catalogue as Markdown.
std::string CatalogueText();

#endif

/*
 * Quotes input text through Quoted, with kInputPiece as second argument.
 */
#include "standin/document.h"
#include "standin/quote.h"

namespace standin {

std::string QuoteInput(std::string_view text)
{
    return Quoted(text, kInputPiece);
}

}  // namespace standin

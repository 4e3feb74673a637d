/*
 * Factories that start from a default Value and, except for the kind Other, set the kind together
 * with the one member that carries its payload.
 */
#include "standin/document.h"

namespace standin {

Value Value::OfText(std::string text)
{
    Value value;
    value.kind = Kind::Text;
    value.text = std::move(text);
    return value;
}

Value Value::OfNumber(double number)
{
    Value value;
    value.kind = Kind::Number;
    value.number = number;
    return value;
}

Value Value::OfList(std::vector<std::string> entries)
{
    Value value;
    value.kind = Kind::List;
    value.list = std::move(entries);
    return value;
}

Value Value::OfListLength(unsigned int length)
{
    Value value;
    value.kind = Kind::List;
    // The list itself stays empty: OfListLength(5) claims five entries with none behind them.
    value.reportedLength = length;
    return value;
}

Value Value::OfOtherKind()
{
    // Kind::Other is the member's default.
    return Value{};
}

DocumentError::DocumentError(const std::string& message) : std::runtime_error(message) {}

}  // namespace standin

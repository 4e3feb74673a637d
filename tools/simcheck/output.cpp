#include "tools/simcheck/output.h"

#include "standin/quote.h"

void WritePlain(const CheckOutcome& outcome, const Writer& write)
{
    // Any result but 1 reads as fail here, while the JSON form keeps the number.
    write(outcome.result == 1 ? "pass\n" : "fail\n");
    write("warnings: " + std::to_string(outcome.warnings) + "\n");
    write("checked type: " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "none") + "\n");
    write(outcome.messages);
    if (outcome.trace != nullptr) {
        write("trace:\n");
        for (const standin::HostCall& call : *outcome.trace) {
            write("  ");
            write(standin::TraceLine(call));
            write("\n");
        }
    }
}

void WriteJson(const CheckOutcome& outcome, const Writer& write)
{
    // Written by hand to keep the key order and spacing fixed.
    write("{\"result\": " + std::to_string(outcome.result) + ", \"warnings\": " + std::to_string(outcome.warnings) +
          ", \"checkedType\": " + (outcome.checkedType ? std::to_string(*outcome.checkedType) : "null") +
          ", \"messages\": " + standin::Quoted(outcome.messages, standin::kJsonText));
    if (outcome.trace != nullptr) {
        write(", \"trace\": [");
        for (std::size_t i = 0; i < outcome.trace->size(); ++i) {
            write(i == 0 ? "" : ", ");
            write(standin::Quoted(standin::TraceLine((*outcome.trace)[i]), standin::kJsonText));
        }
        write("]");
    }
    write("}\n");
}

std::string ShortName(const std::string& name)
{
    // Escaped already as the whole line will be, which changes nothing twice.
    constexpr standin::Quoting kName{standin::Quoting::Escapes::ErrorLine, false, standin::kInputPiece.most};
    return standin::Quoted(name, kName);
}

std::string OneLine(const std::string& text)
{
    return standin::Quoted(text, standin::kErrorLine);
}

// The catalogue's text: each registered report's table described row by row,
// in the order the library looks the keys up, and the placeholders of the
// template filled in.
#include "tools/catalogue/catalogue.h"

#include "tools/catalogue/stream_width_sample.h"

#include "checkers/registry.h"
#include "checkers/report_rows.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace {

using checks::Finding;
using checks::kFatal;
using checks::kNoType;
using checks::kRegistry;
using checks::kReplaces;
using checks::kStops;
using checks::kTypeCount;
using checks::kWarns;
using checks::kWrongType;
using checks::Probe;
using checks::Report;
using checks::Row;

// Makes text fit for one cell of a Markdown table: a raw line feed would end the row and a bare
// '|' would split the cell, so both are written as escapes.
std::string Code(std::string_view text)
{
    std::string code = "`";
    for (const char c : text) {
        if (c == '\n') {
            code += "\\n";
        } else if (c == '|') {
            code += "\\|";
        } else {
            code += c;
        }
    }
    return code + "`";
}

std::string KindOf(const Finding& finding)
{
    // A stop hides every other effect. Otherwise hard or soft comes first and the rest is added:
    // kFatal, kWarns and kReplaces together read "hard, also warns, replacing".
    if ((finding.effects & kStops) != 0) {
        return "stop";
    }
    std::string kind;
    if ((finding.effects & kFatal) != 0) {
        kind = (finding.effects & kWarns) != 0 ? "hard, also warns" : "hard";
    } else {
        kind = (finding.effects & kWarns) != 0 ? "soft, warns" : "soft, silent";
    }
    if ((finding.effects & kReplaces) != 0) {
        kind += ", replacing";
    }
    if ((finding.effects & kWrongType) != 0) {
        kind += ", also sets wrongType";
    }
    return kind;
}

// Both tests are needed: a finding without a message may still have effects, and one without
// effects may still have a message.
bool WritesNothing(const Finding& finding)
{
    return finding.message == nullptr && finding.effects == 0;
}

// A finding as one phrase: its kind and its message.
std::string Outcome(const Finding& finding)
{
    if (WritesNothing(finding)) {
        return "nothing";
    }
    return KindOf(finding) + ", " + (finding.message != nullptr ? Code(finding.message) : "no message");
}

// A result of 0 is a pass here; the messages are quoted as the check wrote them, line feeds
// escaped by Code.
std::string SampleOutcome(const StreamWidthSample& sample)
{
    std::string outcome = sample.result == 0 ? "passes" : "fails";
    return outcome + (sample.messages.empty() ? ", no message" : ", " + Code(sample.messages));
}

// Built field by field: the stand-in does not export Value's factories.
standin::Value ValueOf(standin::Value::Kind kind, std::vector<std::string> list = {})
{
    standin::Value value;
    value.kind = kind;
    value.list = std::move(list);
    value.text = kind == standin::Value::Kind::Text ? "S1" : "";
    return value;
}

// Runs the real check on both sides of its limit and on the other shapes the value can take, so
// the cell shows actual results. The limit must not be negative, or names would be empty when its
// last element is dropped.
std::vector<std::string> StreamWidthCases(int limit)
{
    using Kind = standin::Value::Kind;
    std::vector<std::string> names;
    // Makes one name more than the limit: for 3, S1 to S4.
    for (int i = 0; i <= limit; ++i) {
        names.push_back("S" + std::to_string(i + 1));
    }
    // All but the last name, so exactly the limit: for 3, S1 to S3. The full list is then one too
    // many.
    const std::vector<std::string> widest(names.begin(), names.end() - 1);
    return {
        "absent: " + SampleOutcome(SampleStreamWidth(limit, std::nullopt)),
        "a list of " + std::to_string(limit) +
            " names: " + SampleOutcome(SampleStreamWidth(limit, ValueOf(Kind::List, widest))),
        "a list of " + std::to_string(limit + 1) +
            " names: " + SampleOutcome(SampleStreamWidth(limit, ValueOf(Kind::List, names))),
        "a single text or number: " + SampleOutcome(SampleStreamWidth(limit, ValueOf(Kind::Text))),
        "`null`: " + SampleOutcome(SampleStreamWidth(limit, ValueOf(Kind::Other))),
    };
}

// A table cell cannot hold a line break, so the lines are parted by "<br>", with none before the
// first.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "<br>") + line;
    }
    return text;
}

// Describe fills key, kind and message; AddRows adds label and lookedUp, which depend on where the
// row stands.
struct TableRow {
    std::string label;
    std::string key;
    std::string lookedUp;
    std::string kind;
    std::string message;
};

TableRow Describe(const Row& item)
{
    TableRow row;
    switch (item.probe) {
    case Probe::Key:
        row.key = Code(item.key);
        if (item.orKey != nullptr) {
            row.key += ", or failing that " + Code(item.orKey);
        }
        // A key with nested rows is a gate, as those rows are looked up only when it is present. A
        // gate that writes nothing is named apart, since KindOf would call it "soft, silent".
        if (!item.nested.empty()) {
            row.kind = WritesNothing(item.absent) ? "gate, silent when absent" : "gate, " + KindOf(item.absent);
        } else {
            row.kind = KindOf(item.absent);
        }
        row.message = item.absent.message != nullptr ? Code(item.absent.message) : "none";
        break;
    case Probe::StreamWidth:
        row.key = Code("STREAMS");
        row.kind = "stream width, at most " + std::to_string(item.streamLimit) + "; hard";
        // The messages come from running the check, not from the table, which gives only the
        // limit.
        row.message = Joined(StreamWidthCases(item.streamLimit));
        break;
    case Probe::UnitsText: {
        std::string needles;
        for (std::size_t i = 0; i < item.needles.size(); ++i) {
            // Three needles read "a, b or c", two "a or b", one just "a". The test for the first
            // comes before the test for the last, so a single needle gets no " or ".
            needles += (i == 0 ? "" : i + 1 == item.needles.size() ? " or " : ", ") + Code(item.needles[i]);
        }
        row.key = Code(item.key);
        row.kind = KindOf(item.absent);
        // These rows must have an absent message, as it goes to Code without the null test that
        // Outcome makes.
        row.message = Joined({
            "absent: " + Code(item.absent.message),
            "present, not a text: " + Outcome(item.notText),
            "a text holding " + needles + ": " + Outcome(item.hasNeedle),
            "any other text: nothing",
        });
        break;
    }
    case Probe::KeyPair: {
        // pair is indexed by 2 * first present + second present.
        const std::string cases[4] = {"neither", "only " + Code(item.orKey), "only " + Code(item.key), "both"};
        std::vector<std::string> lines;
        lines.reserve(4);
        // cases and pair share one index, so their orders must match: with only the first key
        // present it is 2 * 1 + 0 = 2, the text naming item.key.
        for (int i = 0; i < 4; ++i) {
            lines.push_back(cases[i] + ": " + Outcome(item.pair[i]));
        }
        row.key = Code(item.key) + " and " + Code(item.orKey);
        row.kind = "pair, both looked up";
        row.message = Joined(lines);
        break;
    }
    // AddRows unfolds groups before it calls Describe, so no group gets here from it.
    case Probe::Group:
        break;
    }
    return row;
}

// Row labels as in 1, 2, 2a, 6a1: digits and letters take turns by depth.
std::string LevelMark(int depth, int position)
{
    // Positions count from 1, so 1 gives 'a'; a lettered level has room for 26 rows.
    if (depth % 2 == 1) {
        return std::string(1, static_cast<char>('a' + position - 1));
    }
    return std::to_string(position);
}

// A group is no row of its own: its rows are numbered on at its level.
void AddRows(std::span<const Row> items, const std::string& parent, int depth, int& position,
             std::vector<TableRow>& rows)
{
    for (const Row& item : items) {
        // The same parent, depth and position are handed on, and position is a reference, so
        // numbering runs through the group: one row, a group of two and another row become 1, 2, 3
        // and 4.
        if (item.probe == Probe::Group) {
            AddRows(item.nested, parent, depth, position, rows);
            continue;
        }
        TableRow row = Describe(item);
        row.label = parent + LevelMark(depth, ++position);
        row.lookedUp = parent.empty() ? "always" : "when " + parent + " is present";
        // Added before its nested rows, so the list runs in reading order: 2, 2a, 2b, 3.
        rows.push_back(row);
        // Each row's nested rows count from 1 again, with this row's label as their prefix: the
        // first one under 2 is 2a.
        int nestedPosition = 0;
        AddRows(item.nested, row.label, depth + 1, nestedPosition, rows);
    }
}

// The stream-width limit, or 0 when the table has no stream-width row.
int StreamLimit(std::span<const Row> items)
{
    // Goes depth first and returns the first limit found, so a table is expected to have one
    // stream-width row at most.
    for (const Row& item : items) {
        if (item.probe == Probe::StreamWidth) {
            return item.streamLimit;
        }
        if (const int nested = StreamLimit(item.nested); nested != 0) {
            return nested;
        }
    }
    return 0;
}

// Whether some finding of the rows raises the warning flag.
bool AnyWarns(std::span<const Row> items)
{
    for (const Row& item : items) {
        // Looks at all seven findings whatever the probe, even those that Describe does not print
        // for it, so a warning bit in a finding the row has no use for would count too.
        for (const Finding& finding :
             {item.absent, item.notText, item.hasNeedle, item.pair[0], item.pair[1], item.pair[2], item.pair[3]}) {
            if ((finding.effects & kWarns) != 0) {
                return true;
            }
        }
        if (AnyWarns(item.nested)) {
            return true;
        }
    }
    return false;
}

bool Reached(const Report& report)
{
    return report.type != kNoType;
}

// A report no type reaches is headed by its word, or, beside a reached
// report of the same word, as that word's complete table.
std::string Heading(const Report& report)
{
    std::string word = report.word;
    if (Reached(report)) {
        return "Type " + std::to_string(report.type) + ": " + word;
    }
    // Looks for a reached report with the same word; only then does the heading need more than the
    // word to tell the two apart.
    for (const Report* other : kRegistry) {
        if (Reached(*other) && word == other->word) {
            return word + ", the complete table";
        }
    }
    return word;
}

std::string Section(const Report& report, const char* level)
{
    std::string text = std::string(level) + " " + Heading(report) + "\n\n";
    text += "Checker: `" + std::string(report.checker) + "`.";
    if (Reached(report)) {
        text += " Examples: `examples/" + std::string(report.word) + "/`.";
    }
    text += "\n\n";
    // A report without rows has no table to describe, so a fixed paragraph stands in and nothing
    // below is run.
    if (report.rows.empty()) {
        return text +
               "Reads no check-info object. Passes whenever the database is ready and a text object is\n"
               "given, and fails with no message otherwise; the text is never touched and the\n"
               "warning flag is set to 0.\n\n";
    }
    text += "- Check-info object: " + Code(report.objectName.Text()) +
            ". Without it (or when the database\n"
            "  is not ready, or the object's copy is not valid) the report fails with no message.\n";
    text += report.emptiesText ? "- The text is emptied before anything else: it holds only this check's lines.\n"
                               : "- Lines are appended after whatever the text held, unless a row replaces it.\n";
    const int limit = StreamLimit(report.rows);
    text += limit != 0 ? "- Stream-width limit: " + std::to_string(limit) + " streams.\n"
                       : "- No stream-width test: `STREAMS` is not read.\n";
    text += AnyWarns(report.rows) ? "- Raises the warning flag where the kind says *warns*.\n"
                                  : "- Never raises the warning flag.\n";
    text += "\n| Row | Key | Looked up | Kind | Message |\n|---|---|---|---|---|\n";
    // The nested rows are flattened into one list first. The empty parent marks the top level,
    // where rows are looked up "always", and depth 0 gives them digits.
    std::vector<TableRow> rows;
    int position = 0;
    AddRows(report.rows, "", 0, position, rows);
    for (const TableRow& row : rows) {
        text +=
            "| " + row.label + " | " + row.key + " | " + row.lookedUp + " | " + row.kind + " | " + row.message + " |\n";
    }
    return text + "\n";
}

// The known types that no report is registered for, as a list.
std::string UncheckedTypes()
{
    std::string unchecked;
    // Types run from 0 to kTypeCount - 1. With five types and reports for 0, 1 and 3 the result is
    // "2, 4".
    for (int type = 0; type < kTypeCount; ++type) {
        bool checked = false;
        for (const Report* report : kRegistry) {
            checked = checked || report->type == type;
        }
        if (!checked) {
            unchecked += (unchecked.empty() ? "" : ", ") + std::to_string(type);
        }
    }
    return unchecked;
}

// The sections of the reports that a type reaches, or of those it does not.
std::string Sections(bool reached, const char* level)
{
    // At least one report must match, as the last character is removed below and an empty text has
    // none.
    std::string text;
    for (const Report* report : kRegistry) {
        if (Reached(*report) == reached) {
            text += Section(*report, level);
        }
    }
    // The template's line break ends the last section.
    text.pop_back();
    return text;
}

// The name includes its braces, as it is compared with the whole "{{...}}" cut from the template.
struct Placeholder {
    std::string_view name;
    std::string text;
};

}  // namespace

// Goes through the template once, eating it from the front and copying the prose between
// placeholders. Inserted text is not searched again, so braces in it do no harm. On an error text
// holds only what was rendered so far, so callers must look at error first.
RenderedCatalogue RenderCatalogue(std::string_view templateText)
{
    // Every text is made up front, whether or not the template asks for it. Types count from 0, so
    // kTypeCount is itself the first unknown one.
    const Placeholder placeholders[] = {
        {"{{unchecked types}}", UncheckedTypes()},
        {"{{first unknown type}}", std::to_string(kTypeCount)},
        {"{{reachable checks}}", Sections(true, "##")},
        {"{{unreachable checks}}", Sections(false, "###")},
    };
    bool used[std::size(placeholders)] = {};
    RenderedCatalogue rendered;
    std::size_t line = 1;
    while (!templateText.empty()) {
        const std::size_t open = templateText.find("{{");
        const std::string_view before = templateText.substr(0, open);
        rendered.text += before;
        line += static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        if (open == std::string_view::npos) {
            break;
        }
        // An opening without "}}" takes the rest of the template as its name, matches nothing and
        // is reported as unknown. Otherwise the 2 takes in the closing braces: open 4 and close 8
        // give 6 characters, as in "{{ab}}".
        const std::size_t close = templateText.find("}}", open);
        const std::string_view name =
            templateText.substr(open, close == std::string_view::npos ? close : close + 2 - open);
        std::size_t found = 0;
        while (found < std::size(placeholders) && placeholders[found].name != name) {
            ++found;
        }
        if (found == std::size(placeholders)) {
            rendered.error = "line " + std::to_string(line) + ": unknown placeholder " + std::string(name);
            return rendered;
        }
        rendered.text += placeholders[found].text;
        used[found] = true;
        templateText.remove_prefix(open + name.size());
    }
    // Only a full pass can show that a placeholder is missing; the first one in array order is
    // reported. One used twice is simply filled in twice.
    for (std::size_t i = 0; i < std::size(placeholders); ++i) {
        if (!used[i]) {
            rendered.error = "placeholder " + std::string(placeholders[i].name) + " missing";
            return rendered;
        }
    }
    return rendered;
}

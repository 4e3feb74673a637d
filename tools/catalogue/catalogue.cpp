#include "tools/catalogue/catalogue.h"

#include "tools/catalogue/stream_width_sample.h"

#include "checkers/report_item.h"
#include "entry/dispatch_table.h"
#include "tools/simulator_words.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

namespace {

// A checker that a simulator type reaches is headed by its type and word,
// and has examples in the folder of that word; the others by their name.
struct CatalogueEntry {
    int type;  // 0: reached by no type
    const char* name;
    const char* function;
    const ReportCheck* check;
};

const CatalogueEntry kReachable[] = {
    {1, nullptr, "CheckVarnoReport", &kVarnoReportCheck},
    {3, nullptr, "CheckDorvikReport", &kDorvikReportCheck},
    {4, nullptr, "CheckRundoReport", &kRundoReportCheck},
    {5, nullptr, "CheckTesvanReport", &kTesvanReportCheck},
};

const CatalogueEntry kUnreachable[] = {
    {0, "pelgo", "CheckPelgoReport", &kPelgoReportCheck},
    {0, "dorvik, the complete table", "CheckDorvikReportItems", &kDorvikItemsReportCheck},
};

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
    if ((finding.effects & kStop) != 0) {
        return "stop";
    }
    std::string kind;
    if ((finding.effects & kFatal) != 0) {
        kind = (finding.effects & kWarn) != 0 ? "hard, also warns" : "hard";
    } else {
        kind = (finding.effects & kWarn) != 0 ? "soft, warns" : "soft, silent";
    }
    if ((finding.effects & kReplace) != 0) {
        kind += ", replacing";
    }
    if ((finding.effects & kWrongType) != 0) {
        kind += ", also sets wrongType";
    }
    return kind;
}

bool WritesNothing(const Finding& finding)
{
    return finding.message == nullptr && finding.effects == kNoEffect;
}

// A finding as one phrase: its kind and its message.
std::string Outcome(const Finding& finding)
{
    if (WritesNothing(finding)) {
        return "nothing";
    }
    return KindOf(finding) + ", " + (finding.message != nullptr ? Code(finding.message) : "no message");
}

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

std::vector<std::string> StreamWidthCases(int limit)
{
    using Kind = standin::Value::Kind;
    std::vector<std::string> names;
    for (int i = 0; i <= limit; ++i) {
        names.push_back("S" + std::to_string(i + 1));
    }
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

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "<br>") + line;
    }
    return text;
}

struct Row {
    std::string label;
    std::string key;
    std::string lookedUp;
    std::string kind;
    std::string message;
};

Row Describe(const ReportItem& item)
{
    Row row;
    switch (item.probe) {
    case Probe::Key:
        row.key = Code(item.key);
        if (item.alternateKey != nullptr) {
            row.key += ", or failing that " + Code(item.alternateKey);
        }
        if (!item.nested.empty()) {
            row.kind = WritesNothing(item.whenAbsent) ? "gate, silent when absent" : "gate, " + KindOf(item.whenAbsent);
        } else {
            row.kind = KindOf(item.whenAbsent);
        }
        row.message = item.whenAbsent.message != nullptr ? Code(item.whenAbsent.message) : "none";
        break;
    case Probe::StreamWidth:
        row.key = Code("STREAMS");
        row.kind =
            "stream width, at most " + std::to_string(item.streamLimit) + "; " + KindOf(item.whenStreamTestFails);
        row.message = Joined(StreamWidthCases(item.streamLimit));
        break;
    case Probe::UnitsText: {
        std::string needles;
        for (std::size_t i = 0; i < item.needles.size(); ++i) {
            needles += (i == 0 ? "" : i + 1 == item.needles.size() ? " or " : ", ") + Code(item.needles[i]);
        }
        row.key = Code(item.key);
        row.kind = KindOf(item.whenAbsent);
        row.message = Joined({
            "absent: " + Code(item.whenAbsent.message),
            "present, not a text: " + Outcome(item.whenNotText),
            "a text holding " + needles + ": " + Outcome(item.whenTextHasNeedle),
            "any other text: nothing",
        });
        break;
    }
    case Probe::KeyPair: {
        // whenPair is indexed by 2 * first present + second present.
        const std::string cases[4] = {"neither", "only " + Code(item.alternateKey), "only " + Code(item.key), "both"};
        std::vector<std::string> lines;
        lines.reserve(4);
        for (int i = 0; i < 4; ++i) {
            lines.push_back(cases[i] + ": " + Outcome(item.whenPair[i]));
        }
        row.key = Code(item.key) + " and " + Code(item.alternateKey);
        row.kind = "pair, both looked up";
        row.message = Joined(lines);
        break;
    }
    case Probe::Group:
        break;
    }
    return row;
}

// Row labels as in 1, 2, 2a, 6a1: digits and letters take turns by depth.
std::string LevelMark(int depth, int position)
{
    if (depth % 2 == 1) {
        return std::string(1, static_cast<char>('a' + position - 1));
    }
    return std::to_string(position);
}

// A group is no row of its own: its rows are numbered on at its level.
void AddRows(std::span<const ReportItem> items, const std::string& parent, int depth, int& position,
             std::vector<Row>& rows)
{
    for (const ReportItem& item : items) {
        if (item.probe == Probe::Group) {
            AddRows(item.nested, parent, depth, position, rows);
            continue;
        }
        Row row = Describe(item);
        row.label = parent + LevelMark(depth, ++position);
        row.lookedUp = parent.empty() ? "always" : "when " + parent + " is present";
        rows.push_back(row);
        int nestedPosition = 0;
        AddRows(item.nested, row.label, depth + 1, nestedPosition, rows);
    }
}

// The stream-width limit, or 0 when the table has no stream-width row.
int StreamLimit(std::span<const ReportItem> items)
{
    for (const ReportItem& item : items) {
        if (item.probe == Probe::StreamWidth) {
            return item.streamLimit;
        }
        if (const int nested = StreamLimit(item.nested); nested != 0) {
            return nested;
        }
    }
    return 0;
}

std::string Section(const CatalogueEntry& entry, const char* level)
{
    const ReportCheck& check = *entry.check;
    const std::string word(simulator_words::WordOfType(entry.type));
    const std::string heading =
        entry.type != 0 ? "Type " + std::to_string(entry.type) + ": " + word : std::string(entry.name);
    std::string text = std::string(level) + " " + heading + "\n\n";
    text += "Checker: `" + std::string(entry.function) + "`.";
    if (entry.type != 0) {
        text += " Examples: `examples/" + word + "/`.";
    }
    text += "\n\n";
    if (check.stopsWhenReady) {
        return text +
               "Reads no check-info object. Passes whenever the database is ready and a text object is\n"
               "given, and fails with no message otherwise; the text is never touched and the\n"
               "warning flag is set to 0.\n\n";
    }
    text += "- Check-info object: " + Code(check.objectName) +
            ". Without it (or when the database\n"
            "  is not ready, or the object's copy is not valid) the report fails with no message.\n";
    text += check.emptiesText ? "- The text is emptied before anything else: it holds only this check's lines.\n"
                              : "- Lines are appended after whatever the text held, unless a row replaces it.\n";
    const int limit = StreamLimit(check.items);
    text += limit != 0 ? "- Stream-width limit: " + std::to_string(limit) + " streams.\n"
                       : "- No stream-width test: `STREAMS` is not read.\n";
    text += (EffectsIn(check.items) & kWarn) != 0 ? "- Raises the warning flag where the kind says *warns*.\n"
                                                  : "- Never raises the warning flag.\n";
    text += "\n| Row | Key | Looked up | Kind | Message |\n|---|---|---|---|---|\n";
    std::vector<Row> rows;
    int position = 0;
    AddRows(check.items, "", 0, position, rows);
    for (const Row& row : rows) {
        text +=
            "| " + row.label + " | " + row.key + " | " + row.lookedUp + " | " + row.kind + " | " + row.message + " |\n";
    }
    return text + "\n";
}

// The types that pass unchecked, as a list.
std::string UncheckedTypes()
{
    std::string unchecked;
    for (unsigned int type = 0; type < kTypeCount; ++type) {
        if (DispatchFor(type).known && DispatchFor(type).checker == nullptr) {
            unchecked += (unchecked.empty() ? "" : ", ") + std::to_string(type);
        }
    }
    return unchecked;
}

std::string Sections(std::span<const CatalogueEntry> entries, const char* level)
{
    std::string text;
    for (const CatalogueEntry& entry : entries) {
        text += Section(entry, level);
    }
    // The template's line break ends the last section.
    text.pop_back();
    return text;
}

struct Placeholder {
    std::string_view name;
    std::string text;
};

}  // namespace

RenderedCatalogue RenderCatalogue(std::string_view templateText)
{
    const Placeholder placeholders[] = {
        {"{{unchecked types}}", UncheckedTypes()},
        {"{{first unknown type}}", std::to_string(kTypeCount)},
        {"{{reachable checks}}", Sections(kReachable, "##")},
        {"{{unreachable checks}}", Sections(kUnreachable, "###")},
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
    for (std::size_t i = 0; i < std::size(placeholders); ++i) {
        if (!used[i]) {
            rendered.error = "placeholder " + std::string(placeholders[i].name) + " missing";
            return rendered;
        }
    }
    return rendered;
}

/*
 * Turns the playing child's fact book into the progress screen and starts practice from it.
 * Refresh rewrites what is drawn from the book: grid marks, spoken names, counts, chart and detail
 * line. Update calls it when the profiles' version or the language differs from the pair noted at
 * the last Refresh. A tap goes from TapAt or TapCursor to Tap, which remembers the fact, so that a
 * later Refresh can write its answers again. MistakesPlan and StartMistakesRound stand outside the
 * class and work without a board.
 */
#include "menus/ProgressBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "practice/PracticeBook.h"
#include "progress/Profiles.h"
#include "quiz/Wiring.h"
#include "scenes/Pictures.h"

namespace mathquiz {
namespace {

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// The date of a day number, "2026-12-24".
std::string DateOf(int day) {
    // Day 0 traced: z is 719468, era 4, doe 135080, yoe 369 and doy 306, so mp is 10, d is 1 and m
    // is 1, which gives 1970-01-01. Years are reckoned from March here, so a leap day falls at a
    // year's end.
    const int z = day + 719468;
    // Integer division rounds towards zero, so a negative z is shifted first to round down: a z of
    // -1 gives era -1, not 0.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    // January and February have mp 10 and 11 and close the reckoned year, so their calendar year
    // is one more.
    const int y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

// A file name that any file system takes: the child's name without slashes.
std::string FileNamePart(std::string name) {
    // These characters are single bytes that never occur inside a longer UTF-8 character, so
    // letters such as ş come through whole.
    for (char& c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '"') {
            c = '_';
        }
    }
    return name;
}

}  // namespace

PracticePlan MistakesPlan(const std::vector<Fact>& facts, bool typed) {
    PracticePlan plan;
    plan.set.operations.clear();
    plan.set.tables.clear();
    for (int t = 0; t <= PracticeSet::kLargestTable; ++t) {
        plan.set.tables.push_back(t);
    }
    plan.set.largest = 20;
    plan.set.shapes = {PracticeShape::Result};
    plan.set.typed = typed;
    plan.set.seconds = 0;
    plan.set.length = static_cast<int>(facts.size());
    constexpr PracticeOperation kOperations[] = {
        PracticeOperation::Addition, PracticeOperation::Subtraction,
        PracticeOperation::Multiplication, PracticeOperation::Division};
    constexpr std::string_view kSigns = "+-x/";
    for (const Fact& fact : facts) {
        // kSigns and kOperations run in the same order, so the sign's position picks the
        // operation: '-' is at 1, Subtraction. A sign outside the four gives npos, far past the
        // array, so each fact must carry one of them.
        const PracticeOperation operation = kOperations[kSigns.find(fact.op)];
        plan.questions.push_back({operation, fact.a, fact.b, fact.Result(), PracticeShape::Result});
        if (!plan.set.Has(operation)) {
            plan.set.operations.push_back(operation);
        }
    }
    // The set names its operations in their own order.
    std::sort(plan.set.operations.begin(), plan.set.operations.end());
    return plan;
}

void ProgressBoard::Start() {
    ShowTimes();
    Refresh();
}

void ProgressBoard::Update(float /*dt*/) {
    if (ProfilesOf(engine()).version() != shown_ ||
        platform::CurrentLanguage(engine().Settings()) != language_) {
        Refresh();
    }
}

void ProgressBoard::PlaceChart(platform::Rect rect) {
    chart = rect;
    // Moving the chart changes neither version nor language, so Update would not redraw the bars.
    Refresh();
}

void ProgressBoard::ShowTimes() {
    Show(timesGrid, true);
    Show(sumsGrid, false);
}

void ProgressBoard::ShowSums() {
    Show(timesGrid, false);
    Show(sumsGrid, true);
}

void ProgressBoard::Refresh() {
    const Profiles& profiles = ProfilesOf(engine());
    shown_ = profiles.version();
    language_ = platform::CurrentLanguage(engine().Settings());
    const platform::SettingsStore& settings = engine().Settings();
    const FactBook& book = profiles.facts();
    const std::string& name = profiles.current().name;
    if (const auto text = TextFor(settings, name + ": ilerleme", name + "'s progress")) {
        SetText(title, *text);
    }
    for (int a = 0; a < kTimes; ++a) {
        for (int b = 0; b < kTimes; ++b) {
            if (auto* mark = timesMarks[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]) {
                scenes::SetStage(*mark, StageOf(book, {'x', a, b}));
            }
        }
    }
    for (int a = 0; a < kSums; ++a) {
        for (int b = 0; b < kSums; ++b) {
            if (auto* mark = sumsMarks[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]) {
                scenes::SetStage(*mark, StageOf(book, {'+', a, b}));
            }
        }
    }

    SayCursors();

    // Every basic fact counts: those never asked are new.
    int learning = 0;
    int known = 0;
    int asked = 0;
    for (const auto& [key, entry] : book.facts) {
        if (const std::optional<Fact> fact = FactFromKey(key)) {
            const FactStage stage = StageOf(book, *fact);
            learning += stage == FactStage::Learning ? 1 : 0;
            known += stage == FactStage::Known ? 1 : 0;
            asked += stage != FactStage::New ? 1 : 0;
        }
    }
    int all = 0;
    for (const char op : {'+', '-', 'x', '/'}) {
        for (int a = 0; a <= 144; ++a) {
            for (int b = 0; b <= 20; ++b) {
                all += IsBasicFact({op, a, b}) ? 1 : 0;
            }
        }
    }
    // Subtracting counts the facts with no entry as well as the entries whose stage is New: 40
    // learning or known out of 500 would show 460.
    const std::string fresh = std::to_string(all - asked);
    if (const auto text = TextFor(settings,
                                  "Yeni: " + fresh + "   Öğreniyor: " + std::to_string(learning) +
                                      "   Biliyor: " + std::to_string(known),
                                  "New: " + fresh + "   Learning: " + std::to_string(learning) +
                                      "   Known: " + std::to_string(known))) {
        SetText(counts, *text);
    }

    // The chart: the last kDays days up to today, a bar a day, right below wrong.
    const int today = DayNumber(engine().host().LocalDateTime())
                          .value_or(book.days.empty() ? 0 : *DayNumber(book.days.back().day));
    std::array<DayTotals, kDays> days{};
    // Starting at 1 keeps the heights below from being divided by zero when the window holds no
    // answers.
    int most = 1;
    for (const DayTotals& d : book.days) {
        const std::optional<int> n = DayNumber(d.day);
        // Days after today, older than the window or with an unreadable date are left out. Today
        // lands at index 29 and the day 29 days back at index 0.
        if (n && *n <= today && today - *n < static_cast<int>(kDays)) {
            days[static_cast<std::size_t>(kDays - 1 - (today - *n))] = d;
            most = std::max(most, d.right + d.wrong);
        }
    }
    const float slot = chart.w / static_cast<float>(kDays);
    for (std::size_t i = 0; i < kDays; ++i) {
        const float x = chart.x + slot * static_cast<float>(i) + slot * 0.15f;
        // Both heights share one scale, so the busiest day's stack fills the chart. With chart.h
        // 200 and most 20, 12 right and 3 wrong give bars 120 and 30 high.
        const float rightH = chart.h * static_cast<float>(days[i].right) / static_cast<float>(most);
        const float wrongH = chart.h * static_cast<float>(days[i].wrong) / static_cast<float>(most);
        if (rightBars[i] != nullptr) {
            // y grows downwards, so a bar's top is the chart's bottom edge less its height; the
            // wrong bar's top also goes up by the right bar's height.
            rightBars[i]->rect = {x, chart.y + chart.h - rightH, slot * 0.7f, rightH};
            rightBars[i]->SetActive(days[i].right > 0);
        }
        if (wrongBars[i] != nullptr) {
            wrongBars[i]->rect = {x, chart.y + chart.h - rightH - wrongH, slot * 0.7f, wrongH};
            wrongBars[i]->SetActive(days[i].wrong > 0);
        }
    }
    // The detail is written anew from the remembered fact, so new answers and a changed language
    // show without another tap.
    if (tapped_) {
        SetText(detail, AnswersText(*tapped_));
    } else if (const auto hint = TextFor(settings, "Bir kareye dokun: son cevapları görünür.",
                                         "Tap a cell to see its last answers.")) {
        SetText(detail, *hint);
    }
    SetText(chartFrom, DateOf(today - static_cast<int>(kDays) + 1));
    SetText(chartTo, DateOf(today));
}

std::string ProgressBoard::AnswersText(const Fact& fact) const {
    const FactBook& book = ProfilesOf(engine()).facts();
    const platform::SettingsStore& settings = engine().Settings();
    const std::string asked = fact.Shown() + " = " + std::to_string(fact.Result());
    const auto it = book.facts.find(fact.Key());
    if (it == book.facts.end() || it->second.last.empty()) {
        return TextFor(settings, asked + ": henüz sorulmadı", asked + ": not asked yet")
            .value_or(asked);
    }
    std::string line = asked + ":";
    for (const FactAnswer& answer : it->second.last) {
        line += answer.right ? "  <sprite=1> " : "  <sprite=0> ";
        line += Seconds(answer.seconds) + " s";
    }
    return line;
}

void ProgressBoard::Tap(const Fact& fact) {
    // tapped_ is the one fact in the detail line, while each grid keeps its own cursor for
    // TapCursor and the spoken names.
    tapped_ = fact;
    (fact.op == 'x' ? timesCursor_ : sumsCursor_) = fact;
    SetText(detail, AnswersText(fact));
    SayCursors();
}

void ProgressBoard::TapAt(char op, platform::Rect cells, platform::Vec2 point) {
    const int n = op == 'x' ? kTimes : kSums;
    // Written as not greater than zero, the size tests turn away NaN too, and nothing is divided
    // by zero below.
    if (!(cells.w > 0.0f) || !(cells.h > 0.0f) || !cells.Contains(point)) {
        return;
    }
    // The offset becomes a share of the width, then a cell: 45 into a width of 260 with 13 columns
    // is 2.25, so column 2. The clamp holds a point on the far edge, which works out as 13, to 12.
    const int column = std::clamp(
        static_cast<int>((point.x - cells.x) / cells.w * static_cast<float>(n)), 0, n - 1);
    const int row = std::clamp(
        static_cast<int>((point.y - cells.y) / cells.h * static_cast<float>(n)), 0, n - 1);
    Tap({op, row, column});
}

void ProgressBoard::TapCursor(char op) {
    Tap(op == 'x' ? timesCursor_ : sumsCursor_);
}

void ProgressBoard::SayCursors() {
    const bool turkish = platform::CurrentLanguage(engine().Settings()) == kTurkish;
    const FactBook& book = ProfilesOf(engine()).facts();
    const auto say = [&](platform::Button* cells, const Fact& fact) {
        if (cells == nullptr) {
            return;
        }
        const FactStage stage = StageOf(book, fact);
        const char* word = stage == FactStage::Known      ? (turkish ? "biliniyor" : "known")
                           : stage == FactStage::Learning ? (turkish ? "öğreniliyor" : "learning")
                                                          : (turkish ? "yeni" : "new");
        cells->spokenName = fact.Shown() + ": " + word;
    };
    say(timesCells, timesCursor_);
    say(sumsCells, sumsCursor_);
}

bool StartMistakesRound(platform::Engine& engine) {
    const FactBook& book = ProfilesOf(engine).facts();
    const int today = DayNumber(engine.host().LocalDateTime()).value_or(0);
    const std::vector<Fact> facts = MistakesRound(book, today);
    if (facts.empty()) {
        return false;
    }
    StartPractice(engine, MistakesPlan(facts, PracticeBookOf(engine).Last().typed), false);
    return true;
}

void ProgressBoard::PractiseMistakes() {
    if (!StartMistakesRound(engine())) {
        if (const auto text = TextFor(engine().Settings(), "Henüz çalışılacak bir hata yok.",
                                      "No mistakes to practise yet.")) {
            // Export writes to this label too, so the later message replaces the earlier.
            SetText(exported, *text);
        }
    }
}

void ProgressBoard::Export() {
    const Profiles& profiles = ProfilesOf(engine());
    const std::string when = engine().host().LocalDateTime();
    // For a child named A/B and a host date that begins 2026-12-24 this is
    // mathquiz-progress-A_B-2026-12-24.csv; FactBookCsv is given the name unaltered.
    const std::string fileName = "mathquiz-progress-" + FileNamePart(profiles.current().name) +
                                 "-" + when.substr(0, 10) + ".csv";
    const std::string place = engine().host().ExportFile(
        fileName, FactBookCsv(profiles.facts(), profiles.current().name));
    const platform::SettingsStore& settings = engine().Settings();
    const auto text = place.empty() ? TextFor(settings, "Kaydedilemedi.", "Could not be saved.")
                                    : TextFor(settings, "Kaydedildi: " + place, "Saved: " + place);
    SetText(exported, text.value_or(place));
}

}  // namespace mathquiz

// A practice set's document (a file, a link, the driver's set) as any bytes at all, and
// the same bytes as a link's base64url. For every input:
// - the reader takes it or refuses it with a message that names what is wrong;
// - a set it takes, written out canonically, is read back as the same set and written
//   as the same text, and its records name stands for it;
// - its questions and choices stay whole: four distinct choices, the answer among them.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/Random.h"
#include "practice/PracticeBook.h"
#include "practice/PracticeQuestion.h"
#include "practice/PracticeSet.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "practice set fuzzer: %s\n", what);
    std::abort();
}

void Check(const std::string& text) {
    using namespace mathquiz;
    std::string problem;
    const auto set = PracticeSetFromText(text, problem);
    if (!set) {
        if (problem.empty()) {
            Fail("a refusal without its reason");
        }
        return;
    }
    const std::string canonical = PracticeSetToText(*set);
    std::string again;
    const auto back = PracticeSetFromText(canonical, again);
    if (!back || *back != CanonicalPracticeSet(*set) || PracticeSetToText(*back) != canonical) {
        Fail("the canonical form does not read back as the same set");
    }
    if (PracticeSetOfRecordName(PracticeRecordName(*set)) != CanonicalPracticeSet(*set)) {
        Fail("the records name does not stand for its set");
    }
    platform::SeedRandom(text.size());
    for (int i = 0; i < 20; ++i) {
        const PracticeQuestion q = DrawPracticeQuestion(*set);
        const auto choices = PracticeChoices(q);
        const std::set<int> distinct(choices.begin(), choices.end());
        if (distinct.size() != 4 || distinct.count(q.Answer()) != 1 || *distinct.begin() < 0) {
            Fail("choices that are not four distinct whole numbers with the answer among them");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Check(input);
    if (const auto decoded = mathquiz::Base64UrlDecode(input)) {
        if (mathquiz::Base64UrlDecode(mathquiz::Base64UrlEncode(*decoded)) != *decoded) {
            Fail("base64url does not carry its bytes both ways");
        }
        Check(*decoded);
    }
    return 0;
}

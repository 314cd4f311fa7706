// Opening and looking up in the embedded thesaurus, side by side with Debian's libmythes
// reading the same files in the same process: open time, resident memory added, and the
// time of one lookup as the synonym menu makes it (median and 99th percentile over a fixed
// list of hits, misses, inflected and capitalized words). Apart: what putting an inflected
// word's synonyms in its form costs, which libmythes does not do.
//
//   thesaurus_bench [data file]   (default /usr/share/mythes/th_en_US_v2.dat)
//
// The hunspell dictionary is en_US.aff and .dic beside the data file if they are there (as in
// the Windows program's thesaurus folder), else Debian's in /usr/share/hunspell.
#include <algorithm>
#include <chrono>
#include <cstdio>  // before the library's header, which uses FILE without including it
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <mythes.hxx>

#include "memory.h"
#include "thesaurus/application.h"

namespace {

using Clock = std::chrono::steady_clock;
using wl::thesaurus::FromUtf8Lenient;

constexpr int kOpenRepeats = 21;
constexpr int kRounds = 200;

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

double Percentile(std::vector<double> samples, double p) {
  std::sort(samples.begin(), samples.end());
  return samples[static_cast<size_t>(p * static_cast<double>(samples.size() - 1))];
}

double TimeOnce(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return Microseconds(Clock::now() - start);
}

// Every 1000th entry of the index (one and several words), common words, their inflected
// and capitalized forms, and words no thesaurus has.
std::vector<std::string> WordList(const std::string& indexPath) {
  std::vector<std::string> words;
  std::ifstream index(indexPath);
  std::string line;
  std::getline(index, line);
  std::getline(index, line);
  for (size_t n = 0; std::getline(index, line); ++n) {
    if (n % 1000 == 0) words.push_back(line.substr(0, line.rfind('|')));
  }
  for (const char* word :
       {"happy",     "run",        "good",      "big",      "house", "fast",     "say",
        "make",      "beautiful",  "idea",      "Happy",    "HAPPY", "Good",     "House",
        " big ",     "happier",    "running",   "runs",     "ran",   "houses",   "studies",
        "bigger",    "walked",     "quickly",   "thinking", "cats",  "Happier",  "RUNNING",
        "xyzzy",     "qwertyuiop", "asdfghjkl", "zzzzz",    "aaaab", "wordlark", "Xyzzy",
        "foobarbaz", "teh",        "recieve"}) {
    words.push_back(word);
  }
  return words;
}

struct Figures {
  double openUs = 0;
  Memory added;  // by the first open
};

// Generation's own cost: for the words the thesaurus finds through a base form, the first
// meaning that takes the form, its synonyms put in the selection's form without the memo of
// forms already made, as a first lookup of the word makes them.
struct Generation {
  size_t words = 0;
  std::vector<double> firstLookups;  // of those words, as the menu made them
  std::vector<double> perMeaning;
  double perSynonym = 0;
};

Generation TimeGeneration(const wl::thesaurus::DataFiles& files,
                          const std::vector<std::u16string>& words,
                          const std::vector<double>& firstLookups) {
  using namespace wl::thesaurus;
  auto dictionary = std::make_shared<Dictionary>(files.affix, files.dictionary);
  const auto file = ThesaurusFile::Open(files.thesaurus);
  struct Work {
    Inflection inflection;
    WordClass wordClass;
    std::vector<std::u16string> terms;
  };
  std::vector<Work> work;
  Generation generation;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::u16string lower = LowerCase(CollapseWhiteSpace(words[i]));
    if (file->Find(lower)) continue;
    for (const SuffixForm& form : dictionary->SuffixForms(lower)) {
      const auto entry = file->Find(form.base);
      if (!entry) continue;
      Inflection inflection(dictionary, lower, form);
      for (int32_t m = 0; m < entry->meaningCount; ++m) {
        Meaning meaning = file->ReadMeaning(*entry, m);
        const WordClass wordClass = ClassOf(meaning.partOfSpeech);
        if (!TakesForm(inflection.Kind(), wordClass)) continue;
        work.push_back({inflection, wordClass, std::move(meaning.terms)});
        generation.firstLookups.push_back(firstLookups[i]);
        break;
      }
      break;
    }
  }
  generation.words = work.size();
  size_t synonyms = 0;
  double total = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const Work& meaning : work) {
      const double us = TimeOnce([&] {
        for (const auto& term : meaning.terms) meaning.inflection.Apply(term, meaning.wordClass);
      });
      generation.perMeaning.push_back(us);
      total += us;
      synonyms += meaning.terms.size();
    }
  }
  generation.perSynonym = synonyms ? total / static_cast<double>(synonyms) : 0;
  return generation;
}

void Row(const char* what, double ours, double theirs, const char* unit) {
  std::printf("%-34s %12.2f %12.2f %s   ratio %.3f\n", what, ours, theirs, unit,
              theirs > 0 ? ours / theirs : 0.0);
}

bool Readable(const std::string& path) {
  return static_cast<bool>(std::ifstream(path));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string data = argc > 1 ? argv[1] : "/usr/share/mythes/th_en_US_v2.dat";
  const std::string index = wl::thesaurus::ThesaurusFile::IndexPathFor(data);
  const std::string folder = data.substr(0, data.find_last_of("/\\") + 1);
  const bool dictionaryBeside = Readable(folder + "en_US.aff") && Readable(folder + "en_US.dic");
  const std::string dictionaryFolder = dictionaryBeside ? folder : "/usr/share/hunspell/";
  wl::thesaurus::DataFiles files{data, dictionaryFolder + "en_US.aff",
                                 dictionaryFolder + "en_US.dic"};
  if (!Readable(data) || !Readable(index)) {
    std::fprintf(stderr, "%s or its index is missing (apt install mythes-en-us)\n", data.c_str());
    return 1;
  }
  const std::vector<std::string> words = WordList(index);
  std::vector<std::u16string> words16;
  for (const std::string& word : words) words16.push_back(FromUtf8Lenient(word));
  size_t sink = 0;

  // Opening: the memory of the first open, the median time of several (kept open while
  // timed, so that closing is not counted).
  Figures ours;
  Figures theirs;
  std::shared_ptr<wl::word::Application> app;
  Memory before = Memory::Now();
  std::vector<double> opens = {TimeOnce([&] {
    app = wl::thesaurus::CreateApplication(wl::thesaurus::OpenThesaurus(files), nullptr);
  })};
  ours.added = Memory::Now() - before;
  {
    std::vector<std::shared_ptr<wl::word::Application>> more;
    for (int i = 1; i < kOpenRepeats; ++i) {
      opens.push_back(TimeOnce([&] {
        more.push_back(
            wl::thesaurus::CreateApplication(wl::thesaurus::OpenThesaurus(files), nullptr));
      }));
    }
  }
  ours.openUs = Percentile(opens, 0.5);

  const auto ourLookup = [&](const std::u16string& word) {
    const auto info = app->SynonymInfo(word, wl::word::kMissing);
    if (info->MeaningCount() != 0) sink += info->SynonymList(int16_t{1}).elements.size();
  };
  // The first inflected word loads the dictionary (one the list does not hold); one pass over
  // the words then touches the pages of the files that the lookups read, and makes the forms
  // of the inflected words' synonyms for the first time.
  before = Memory::Now();
  const double firstStemmed = TimeOnce([&] { ourLookup(u"happiest"); });
  const Memory stemmer = Memory::Now() - before;
  before = Memory::Now();
  std::vector<double> firstLookups;
  for (const auto& word : words16) firstLookups.push_back(TimeOnce([&] { ourLookup(word); }));
  const Memory onePass = Memory::Now() - before;

  std::unique_ptr<MyThes> mythes;
  before = Memory::Now();
  opens = {TimeOnce([&] { mythes = std::make_unique<MyThes>(index.c_str(), data.c_str()); })};
  theirs.added = Memory::Now() - before;
  for (int i = 1; i < kOpenRepeats; ++i) {
    MyThes* another = nullptr;
    opens.push_back(TimeOnce([&] { another = new MyThes(index.c_str(), data.c_str()); }));
    delete another;
  }
  theirs.openUs = Percentile(opens, 0.5);

  const auto theirLookup = [&](const std::string& word) {
    mentry* meanings = nullptr;
    const int count = mythes->Lookup(word.c_str(), static_cast<int>(word.size()), &meanings);
    if (count > 0) sink += static_cast<size_t>(meanings[0].count);
    mythes->CleanUpAfterLookup(&meanings, count);
    return count;
  };
  std::vector<bool> spelledEntry;
  for (const auto& word : words) spelledEntry.push_back(theirLookup(word) > 0);

  // Lookups, the two sides in turn for each word.
  std::vector<double> ourHits, ourOthers, theirHits, theirOthers;
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < words.size(); ++i) {
      const double mine = TimeOnce([&] { ourLookup(words16[i]); });
      const double other = TimeOnce([&] { theirLookup(words[i]); });
      (spelledEntry[i] ? ourHits : ourOthers).push_back(mine);
      (spelledEntry[i] ? theirHits : theirOthers).push_back(other);
    }
  }
  std::vector<double> ourAll = ourHits, theirAll = theirHits;
  ourAll.insert(ourAll.end(), ourOthers.begin(), ourOthers.end());
  theirAll.insert(theirAll.end(), theirOthers.begin(), theirOthers.end());

  std::printf("Data: %s\n", data.c_str());
  std::printf(
      "Words: %zu (%zu entries as spelled; the rest capitalized, inflected, or "
      "unknown), %d rounds\n\n",
      words.size(), static_cast<size_t>(std::count(spelledEntry.begin(), spelledEntry.end(), true)),
      kRounds);
  std::printf("%-34s %12s %12s\n", "", "Wordlark", "libmythes");
  Row("open, median", ours.openUs, theirs.openUs, "us");
  Row("memory added by opening", static_cast<double>(ours.added.TotalKb()),
      static_cast<double>(theirs.added.TotalKb()), "kB");
  Row("  of it private", static_cast<double>(ours.added.anonKb),
      static_cast<double>(theirs.added.anonKb), "kB");
  Row("lookup median, all words", Percentile(ourAll, 0.5), Percentile(theirAll, 0.5), "us");
  Row("lookup p99, all words", Percentile(ourAll, 0.99), Percentile(theirAll, 0.99), "us");
  Row("lookup median, entries as spelled", Percentile(ourHits, 0.5), Percentile(theirHits, 0.5),
      "us");
  Row("lookup p99, entries as spelled", Percentile(ourHits, 0.99), Percentile(theirHits, 0.99),
      "us");
  Row("lookup median, other words", Percentile(ourOthers, 0.5), Percentile(theirOthers, 0.5), "us");
  Row("lookup p99, other words", Percentile(ourOthers, 0.99), Percentile(theirOthers, 0.99), "us");
  const Generation generation = TimeGeneration(files, words16, firstLookups);
  if (generation.words > 0) {
    std::printf("\nGeneration: the synonyms of %zu inflected words put in their form\n",
                generation.words);
    std::printf("  their first lookup, as the menu makes it: median %.2f us, slowest %.2f us\n",
                Percentile(generation.firstLookups, 0.5), Percentile(generation.firstLookups, 1));
    std::printf(
        "  the forms of a first meaning made anew: median %.2f us, p99 %.2f us (%.2f us a "
        "synonym)\n",
        Percentile(generation.perMeaning, 0.5), Percentile(generation.perMeaning, 0.99),
        generation.perSynonym);
    std::printf("  later lookups take the forms already made (in the lookups above)\n");
  }
  std::printf("\nWordlark, later:\n");
  std::printf("  the first inflected word loads the dictionary: %.1f ms, %ld kB (%ld kB private)\n",
              firstStemmed / 1000, stemmer.TotalKb(), stemmer.anonKb);
  std::printf(
      "  one pass over the words: %ld kB more resident, %ld kB of it file pages that the "
      "lookups touched\n",
      onePass.TotalKb(), onePass.fileKb);
  std::printf(
      "\nGoals: open <= 1 ms: %s; opening adds <= 1 MB: %s; median no slower: %s; "
      "p99 no slower: %s\n",
      ours.openUs <= 1000 ? "met" : "missed", ours.added.TotalKb() <= 1024 ? "met" : "missed",
      Percentile(ourAll, 0.5) <= Percentile(theirAll, 0.5) ? "met" : "missed",
      Percentile(ourAll, 0.99) <= Percentile(theirAll, 0.99) ? "met" : "missed");
  return sink == 0 ? 1 : 0;
}

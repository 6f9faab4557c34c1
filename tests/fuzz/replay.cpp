// A short fuzzing run without a fuzzer: every file of the corpus, then seeded variations of them, cut, spliced,
// with bytes flipped, repeated or replaced by ones that parsers find hard. `PROGRAM CORPUS [COUNT] [SEED]`.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Run(const std::string& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string Vary(const std::vector<std::string>& corpus, std::mt19937_64& random)
{
    static constexpr std::array<std::string_view, 16> hard = {
        "\"", "\\", "{", "}", "[", "]", ",", ":", ";", "~", "\n", "\r\n", "\\u0000", "\\ud800", "1e999", "-0"};
    const auto below = [&random](size_t n) { return n == 0 ? 0 : static_cast<size_t>(random() % n); };
    std::string text = corpus[below(corpus.size())];
    for (size_t step = 0, steps = 1 + below(8); step < steps; ++step) {
        const size_t at = below(text.size() + 1);
        switch (below(6)) {
        case 0: // flip a byte
            if (!text.empty())
                text[below(text.size())] ^= static_cast<char>(1 << below(8));
            break;
        case 1: // cut a run
            text.erase(at, below(text.size() - at + 1));
            break;
        case 2: // a hard piece
            text.insert(at, hard[below(hard.size())]);
            break;
        case 3: { // a piece of another input
            const std::string& other = corpus[below(corpus.size())];
            const size_t from = below(other.size() + 1);
            text.insert(at, other, from, below(other.size() - from + 1));
            break;
        }
        case 4: // a run repeated, as deep nesting and long texts are made
            if (at < text.size()) {
                const std::string run = text.substr(at, 1 + below(std::min<size_t>(text.size() - at, 8)));
                std::string repeated;
                for (size_t i = 0, n = 1 + below(2000); i < n; ++i)
                    repeated += run;
                text.insert(at, repeated);
            }
            break;
        default: // any byte
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(below(256)));
        }
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " CORPUS [COUNT] [SEED]\n";
        return 2;
    }
    const long count = argc > 2 ? std::stol(argv[2]) : 10'000;
    std::mt19937_64 random(argc > 3 ? std::stoull(argv[3]) : 1);
    std::vector<std::string> corpus;
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(argv[1]), {});
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        Run(corpus.back());
    }
    if (corpus.empty())
        corpus.emplace_back();
    for (long i = 0; i < count; ++i)
        Run(Vary(corpus, random));
    std::cout << corpus.size() << " corpus inputs and " << count << " variations, no fault\n";
    return 0;
}

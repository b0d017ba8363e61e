// roomescape-bench: the game's benchmarks. Besides --help and --version it
// takes the benchmark library's own --benchmark_* flags, and nothing else.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/cli.h"

int main(int argc, char** argv) {
  CLI::App app{"Times a frame's tick and draw, a level's load and the game's start-up.", "roomescape-bench"};
  app.footer(
      "Takes the benchmark library's own flags as well, as --flag=value: --benchmark_filter=REGEX, "
      "--benchmark_repetitions=N, --benchmark_min_time=SECONDS, --benchmark_format=console|json|csv, "
      "--benchmark_out=FILE, --benchmark_list_tests=true ...");
  cli::setUp(app);
  // Flags the parser does not know are kept as extras instead of failing it, so the loop below can
  // pass the library's own on.
  app.allow_extras();
  // A negative status means carry on; zero or more is the exit code.
  if (int status = cli::parse(app, argc, argv); status >= 0) return status;
  std::vector<char*> args = {argv[0]};
  std::vector<std::string> extras = app.remaining();
  for (std::string& a : extras) {
    if (!a.starts_with("--benchmark_") && !a.starts_with("--v=")) {
      std::cerr << "roomescape-bench: unknown option " << a << '\n';
      return 2;
    }
    // The pointers lead into the strings of extras, which must stay alive and unchanged while args
    // is in use.
    args.push_back(a.data());
  }
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  // Initialize takes out the flags it knows and lowers count, so anything left after argv[0] is an
  // unknown --benchmark_ flag.
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

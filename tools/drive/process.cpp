#include "platform/data/json.h"
#include "tools/drive/natives.h"

#include <execinfo.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace Drive {
namespace {

/// Where a launch leaves its report for the process that runs the script.
std::FILE* reportFile = nullptr;

void PrintCallStack(int signal)
{
    constexpr int deepest = 48;
    void* frames[deepest];
    backtrace_symbols_fd(frames, backtrace(frames, deepest), STDERR_FILENO);
    std::raise(signal);
}

void PrintCallStackOnCrash()
{
    // The handler has a stack of its own, so that it also runs after endless recursion.
    static std::array<char, 1 << 16> room;
    const stack_t stack{.ss_sp = room.data(), .ss_size = room.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = PrintCallStack;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
        sigaction(signal, &action, nullptr);
}

Value AwaitReport(pid_t launch)
{
    int status = 0;
    waitpid(launch, &status, 0);
    std::string report;
    std::rewind(reportFile);
    for (int letter; (letter = std::fgetc(reportFile)) != EOF;)
        report += static_cast<char>(letter);
    std::fclose(reportFile);

    if (WIFSIGNALED(status))
        Fail("the game crashed: {}", strsignal(WTERMSIG(status)));
    if (report.empty())
        Fail("the game's process ended by itself with status {}", WEXITSTATUS(status));
    return ParseJson(report);
}

/// Returns twice: null in a new process, and then that one's report in this process, which never runs the game itself.
Value Fork(const Arguments&)
{
    std::fflush(nullptr);
    reportFile = std::tmpfile();
    const pid_t launch = reportFile ? fork() : -1;
    if (launch < 0)
        Fail("cannot start a launch: {}", std::strerror(errno));
    if (launch > 0)
        return AwaitReport(launch);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    PrintCallStackOnCrash();
    return {};
}

/// Ends the launch at once: nothing is destroyed, closed or saved.
void ReportAndExit(const Arguments& arguments)
{
    fmt::print(reportFile, "{}", PrintJson(arguments[0]));
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
}

} // namespace

void DefineProcess(Interpreter& lua)
{
    lua.Define("fork", Fork);
    lua.Define("report_and_exit", ReportAndExit);
}

} // namespace Drive

// velmaro: the command line's reports and exports run in this program, which leaves out the
// wizard's widget and printing libraries (loading them was a good part of every short command);
// the wizard is the program beside it, started in this process's place with the same arguments.
#include "app/headless.h"
#include "app/memory_policy.h"
#include "platform/exe_dir.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (IsHeadlessCommand(args)) {
        KeepFreedMemory();
        return RunHeadless(args, LocateProgramFolders(), std::cout, std::cerr);
    }
    // The wizard keeps this program's name in argv[0]: Qt names the application after it.
    const std::string wizard = (ExecutableFolder() / kWizardProgram).string();
    ::execv(wizard.c_str(), argv);
    std::cerr << "velmaro: " << wizard << ": " << std::strerror(errno) << '\n';
    return kExitFailure;
}

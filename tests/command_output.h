#pragma once
// What a command prints, for tests that read the program's files with poppler's tools.
#include <cstdio>
#include <string>

// Standard output and standard error of `command`, run by the shell.
inline std::string Output(const std::string& command)
{
    std::string output;
    if (std::FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

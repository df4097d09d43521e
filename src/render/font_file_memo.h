#pragma once
// What fontconfig answered, remembered between runs: the file each family loads from at each
// weight and stretch, or that it is not installed. Starting fontconfig reads dozens of
// configuration files, which costs a short command more than all its drawing; the answers only
// change when what fontconfig reads changes. So the memo keeps, beside the answers, each file and
// folder fontconfig read or looked in (configuration, font folders, its caches) with its time of
// change and size, and the environment that points fontconfig at them, and trusts nothing when
// any of them differs.
#include "render/font_file.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct FontQuery {
    std::string family;  // UTF-8
    int weight = 400;
    int stretch = 100;
    bool operator<(const FontQuery& other) const
    {
        return std::tie(family, weight, stretch) < std::tie(other.family, other.weight, other.stretch);
    }
};

class FontFileMemo {
public:
    // Reads the memo kept in `file`, trusted only when it was written in `environment` and every
    // path it depends on is as it was then; a missing, unreadable or stale memo starts empty.
    FontFileMemo(std::filesystem::path file, std::string environment);

    // The remembered answer: nothing when there is none, an empty answer for a family that is not
    // installed.
    std::optional<std::optional<FontFileName>> Find(const FontQuery& query) const;
    void Remember(const FontQuery& query, const std::optional<FontFileName>& answer);
    // True when an answer was remembered since the memo was read or written.
    bool Learnt() const { return m_learnt; }
    // Writes the memo when it learnt something, depending on `inputs`; failures are ignored, as
    // the memo only saves time.
    void Save(const std::vector<std::filesystem::path>& inputs);

private:
    std::filesystem::path m_file;
    std::string m_environment;
    std::map<FontQuery, std::optional<FontFileName>> m_answers;
    bool m_learnt = false;
};

// What fontconfig's answers depend on in the environment of this process.
std::string FontconfigEnvironment();
// Every file and folder fontconfig has read or looked in: its configuration and the folders that
// hold it, its font folders and their subfolders, and its caches.
std::vector<std::filesystem::path> FontconfigInputs();

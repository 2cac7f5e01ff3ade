#pragma once
// A project file on disk as Open reads it and Save writes it, with the failure worded as the
// message line shows it ("「a.tvm」を開けませんでした：…"). Shared by the file commands and the
// command line.

#include <QString>
#include <optional>

#include "model/project.h"

namespace tavimo {

// The largest file Open reads; a project file is a few kilobytes at most.
inline constexpr qint64 kMaxProjectFileBytes = 1024 * 1024;

// Either the project of a file, or why it could not be read.
struct ProjectFileRead {
    std::optional<Project> project;  // present only when the whole file was good
    QString failure;                 // the message when it was not
};

// Reads the regular file called name whole, as Open does: only a good file gives a project.
ProjectFileRead loadProjectFile(const QString &name);

// Writes project to name as Save does: the old file is replaced only once the new one is
// complete and flushed. Empty on success, else the message.
QString saveProjectFile(const QString &name, const Project &project);

}  // namespace tavimo

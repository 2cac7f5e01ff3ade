#pragma once
// Why a project file was refused, in the user's words, naming the line and the place of the
// field on it.

#include <QString>

#include "project/project_format.h"

namespace tavimo {

QString readErrorText(const ProjectReadError &error);

}  // namespace tavimo

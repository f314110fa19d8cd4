// Takes a scene from the program's built window: this needs the program's code, which
// the plain program, reading only scenes, is built without.
#pragma once
#include "bench/scene.h"

namespace fw { class Window; }

// Takes the scene of a built, shown window whose texts come from the database's lines.
Scene CaptureScene(fw::Window *w, const QString &database = QString());
// Adds to the scene what each of the eight group buttons changes.
void CaptureGroups(Scene &scene, fw::Window *w, const std::function<void(int group)> &showGroup);

// The message that loading a scene text gives, for tests of the reader's errors.
#pragma once
#include "maxhost/errors.h"
#include "maxhost/scene.h"
#include <string>

// "no error" when the text loads; the error's message otherwise (an invalid file's status).
inline std::string SceneLoadError(const std::string& text)
{
    try {
        maxhost::LoadSceneText(text, "scene.json");
    } catch (const maxhost::HostError& error) {
        if (error.ExitStatus() != maxhost::EXIT_DATAERR)
            return "exit status " + std::to_string(error.ExitStatus()) + ": " + error.what();
        return error.what();
    }
    return "no error";
}

// The object templates that the floors below reach through the constants asset.
#pragma once

namespace twofold {

class SceneObject;

void InstallTemplates();

void BuildNotification(SceneObject& root);

}  // namespace twofold

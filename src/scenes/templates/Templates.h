// The object templates that the floors below reach through the constants asset.
#pragma once

namespace twofold {

class SceneObject;

void InstallTemplates();

void BuildNotification(SceneObject& root);
void BuildButterfly(SceneObject& root);
void BuildDiamond(SceneObject& root);
void BuildCircle(SceneObject& root);
void BuildHeart(SceneObject& root);

}  // namespace twofold

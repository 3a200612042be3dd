// The browser's portal, its sign and its card: everything that is shown and heard of the selected level.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/KRVBase.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"

namespace twofold {

class DifficultyIndicator;
struct LibraryLevel;
class ParticleSystem;
class PortalQuad;
class PreviewSongPlayer;
class scrFloor;
class scrPortal;
class SpriteRenderer;
namespace ui {
class Group;
class ScrollArea;
class Text;
}  // namespace ui

class LevelDisplay final : public KRVBase {
public:
    void DisplayLevel(const LibraryLevel& level);
    // Also ends the preview. A song still loading is kept for later, but not played.
    void Close();
    // While the pointer is on details that can scroll.
    bool ReadsTheWheel() const;

    // The player's saved results, as rich text.
    static std::string ResultsText(const std::string& hash);

    Handle<PreviewSongPlayer> previewSongPlayer;
    Handle<scrPortal> portalScript;
    Handle<PortalQuad> portalQuad;
    Handle<SceneObject> portalContainer;
    Handle<SceneObject> portalSign;
    Handle<ParticleSystem> portalTransitionParticle;
    Handle<SceneObject> seizureWarning;
    Handle<scrFloor> entranceTile;
    Handle<SpriteRenderer> entranceIcon;
    Handle<ui::Group> levelInfoCanvasGroup;
    Handle<ui::Text> portalName;
    Handle<ui::Text> portalArtist;
    Handle<ui::Text> portalAuthor;
    Handle<ui::Text> portalDescription;
    Handle<ui::Text> portalStats;
    Handle<DifficultyIndicator> portalDifficulty;
    Handle<SceneObject> artistMediaContainer;
    // Holds the level's texts and links, so that however much an author writes can be read.
    Handle<ui::ScrollArea> details;
    // For a level without a picture, and while one loads.
    TexturePtr emptyTexture;
    float portalImageLoadDelay = 0.1f;

private:
    void ShowTexts(const LibraryLevel& level) const;
    void ShowLinks(const LibraryLevel& level) const;
    void ShowPicture(const LibraryLevel& level);
    void LoadTexture(const std::filesystem::path& path, const std::string& levelKey);
    void StartPreview(const LibraryLevel& level);
    Task<> LoadSong(std::filesystem::path path, float start, float duration, float volume);
    void Animate(bool open, bool warn);

    Tween delayedTextureLoad_;
    Tween animation_;
    // The song of the level on show. Not its cache key: levels share song names.
    std::optional<std::filesystem::path> newSong_;
    std::deque<std::string> lastSongsLoaded_;
    std::deque<std::string> lastTexturesLoaded_;
};

}  // namespace twofold

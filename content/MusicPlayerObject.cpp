/*
 * Creates an object with a MusicPlayer and an audio source that loops the content's music clip at
 * 0.7 volume, set to start by itself since nothing here calls play.
 */
#include "content/MusicPlayerObject.h"

#include "content/GameContent.h"
#include "core/MusicPlayer.h"
#include "platform/audio/AudioSource.h"

engine::GameObject& AddMusicPlayerObject(engine::Engine& e, const GameContent& content) {
  engine::GameObject& go = e.CreateGameObject("Music Player");
  go.AddComponent<MusicPlayer>();  // first, so a duplicate removes itself before it plays
  auto& source = go.AddComponent<engine::AudioSource>();
  source.clip = content.sounds.music;
  source.loop = true;
  source.volume = 0.7f;
  source.outputGroup = "Music";
  source.playOnAwake = true;
  return go;
}

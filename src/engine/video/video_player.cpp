/*
 * Turns elapsed time into a count of frames due, decodes forward to it and paints only the last of
 * them into the texture behind the sprite. Preparing replaces decoder, texture and sprite
 * together, then stops, which shows the first frame. At the end it rewinds or pauses before the
 * signal fires.
 */
#include "engine/video/video_player.h"

#include "engine/assets/assets.h"
#include "engine/base/game_time.h"
#include "engine/video/video_decoder.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Prepare(std::string_view name) {
  return PrepareFile(Assets::Folder() / "videos" / (std::string(name) + ".ogv"));
}

bool VideoPlayer::PrepareFile(const Path& path) {
  const auto bytes = ReadFile(path);
  decoder_ = bytes ? VideoDecoder::Open(*bytes) : nullptr;
  texture_ = decoder_ ? std::make_shared<Texture>(decoder_->Width(), decoder_->Height()) : nullptr;
  picture_ = decoder_ ? Sprite::FromTexture(texture_) : nullptr;
  Stop();
  return IsPrepared();
}

void VideoPlayer::Stop() {
  playing_ = false;
  if (decoder_) Rewind();
}

void VideoPlayer::Rewind() {
  decoder_->Rewind();
  seconds_ = 0;
  framesShown_ = 1;
  if (decoder_->NextFrame()) decoder_->Paint(texture_->Edit(0, decoder_->Height()));
}

void VideoPlayer::Update() {
  if (!playing_) return;
  seconds_ += Time::Delta() * speed;
  // The first frame is due at second 0, hence the one more: at 25 frames a second, 0.1 seconds
  // give 2 + 1 = 3.
  const int due = static_cast<int>(seconds_ * decoder_->FrameRate()) + 1;
  if (framesShown_ >= due) return;
  while (framesShown_ < due && decoder_->NextFrame()) ++framesShown_;
  if (framesShown_ == due) return decoder_->Paint(texture_->Edit(0, decoder_->Height()));

  loop ? Rewind() : Pause();
  onEnd();
}

}  // namespace engine

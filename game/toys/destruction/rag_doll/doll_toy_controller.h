#pragma once
// The rag-doll toy's controller: one doll in play (a copy of the chosen template), the boxes
// set on their marks at the start, the doll's sounds on one voice whose playing time raises the
// relax meter every 0.2 s, and the model offer after every doll served without a video (the
// first one included).
#include "engine/audio/audio_clip.h"
#include "engine/audio/components/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/app/play/design_picker.h"
#include "game/toys/common/item_swap.h"

#include <vector>

namespace calmora {

class ToyPlay;

class DollToyController : public eng::Component {
  ENG_COMPONENT(DollToyController)
 public:
  ToyPlay* play = nullptr;
  std::vector<eng::Ref<eng::GameObject>> Boxs, PosBoxs;
  eng::audio::ClipPtr clipCutWire;
  std::vector<eng::audio::ClipPtr> clipDrag;
  ItemSwap Dolls;  // the doll in play is "Doll"
  eng::Ref<DesignPicker> picker;
  float timeSoundRelax = 0.2f;
  float countSoundPlay = 0;

  void OnEarned(int id);
  void PlayStretch();
  void PlayCut();
  int design() const { return design_; }
  eng::GameObject* itemSp() const { return Dolls.current(); }

  void start() override;
  void update() override;

 private:
  void play1(const eng::audio::ClipPtr& clip, float volume);
  eng::Ref<eng::AudioSource> audioSource;
  int design_ = -1;
};

}  // namespace calmora

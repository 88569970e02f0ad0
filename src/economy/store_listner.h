#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/text.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

// The store: live coin and diamond balances and the watch-video coin packs. Pack p pays
// AmountofVideos[p] coins once, on the video that brings its count to NumberOfVideos[p]; from
// then on it reads `doneText` and its watch control is hidden, so no video is taken for it. The
// arrays have an entry for every pack (the scene check holds them to that).
class StoreListner : public engine::Behaviour<StoreListner> {
 public:
  static void Reflect(engine::TypeBuilder<StoreListner>& t);

  engine::Ref<engine::Text> coinsTxt;
  engine::Ref<engine::Text> daimondTxt;
  std::vector<engine::Ref<engine::Text>> Amounts;
  std::vector<engine::Ref<engine::Text>> NumberofWatchedvideo;
  std::vector<int> AmountofVideos;
  std::vector<int> NumberOfVideos;
  // Each pack's watch-video control.
  std::vector<engine::Ref<engine::GameObject>> WatchButtons;
  // What a pack that has paid shows in place of its progress.
  std::string doneText;
  int packindex = 0;

  void OnEnable() override;
  void OnStart() override { UpdateTxts(); }
  void OnFrame() override { UpdateTxts(); }

  void UpdateTxts();
  void OnPress_Close();
  void OnPress_WatchVideo();
  // A pack's control: a rewarded video whose reward counts one video of `pack`.
  void WatchVideo(int pack);
  // One watched video of pack `packindex`, in one store transaction; nothing for a pack that
  // has paid.
  void Getcoins();
  void addstorecoins();

 private:
  void ShowProgress(size_t pack);
  bool HasPaid(size_t pack) const;
};

#pragma once
// The inventory holder: frame k shows item k. Frame scripts put the item's
// icon on, so whatever moves the frame moves the picture.
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"

namespace engine {

class containermc : public platform::Clip {
 public:
  explicit containermc(std::shared_ptr<const std::vector<platform::Look>> icons = nullptr);
  void init() override;

  std::string strName;  // id of the item held, "i" + frame
  std::string strpos;
  std::string NAME;

 private:
  std::shared_ptr<const std::vector<platform::Look>> icons_;
};

}  // namespace engine

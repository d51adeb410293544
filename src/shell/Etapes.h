#pragma once

class EcranEtape;

// The step screens by index: the one place that knows which screen class shows which step.
namespace Etapes {

// A new, not yet loaded, screen for step i (0 to 11).
EcranEtape *creer(int i);

} // namespace Etapes

#pragma once

/// The process's resident size, in megabytes of a million bytes.
double residentMegabytes();

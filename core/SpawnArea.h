#pragma once

// The rectangle, in world units, in which cats are placed and walk. An authored asset.
class SpawnArea {
 public:
  float xMinSpawn = -7;
  float xMaxSpawn = 7;
  float yMinSpawn = -4;
  float yMaxSpawn = 1;

  float XMinSpawn() const { return xMinSpawn; }
  float XMaxSpawn() const { return xMaxSpawn; }
  float YMinSpawn() const { return yMinSpawn; }
  float YMaxSpawn() const { return yMaxSpawn; }
};

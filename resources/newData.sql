-- The seed: a first launch builds the player's newData.db from this. The last lab and the seasonal one are
-- added from LevelValues.xml. The game reads rows by position, so keep the order of the columns.

CREATE TABLE levelInfo (
  id            INTEGER PRIMARY KEY NOT NULL,  -- the level's number
  levelNo       INTEGER NOT NULL DEFAULT (0),
  totalRetry    INTEGER NOT NULL DEFAULT (0),
  levelScore    INTEGER NOT NULL DEFAULT (0),  -- the best
  levelTime     FLOAT   NOT NULL DEFAULT (0),  -- the longest win, in seconds
  levelBestTime FLOAT   NOT NULL DEFAULT (0),  -- the shortest
  totalStar     INTEGER NOT NULL DEFAULT (0),
  gameMode      INTEGER NOT NULL DEFAULT (0),
  status        INTEGER NOT NULL DEFAULT (0),  -- 1 once open
  levelZombies  INTEGER NOT NULL DEFAULT (0)   -- the par
);

-- The pars of levels 1 to 140, a lab to a line.
INSERT INTO levelInfo (id, levelNo, levelZombies) SELECT key + 1, key + 1, value FROM json_each('[
  2, 2, 2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3,
  3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3
]');

UPDATE levelInfo SET status = 1 WHERE id = 1;

-- Units: 1 coins, 2 gems, 3 energy.
CREATE TABLE levelPowers (
  id        INTEGER PRIMARY KEY NOT NULL,
  leveId    INTEGER NOT NULL,
  powerId   INTEGER NOT NULL,
  qty       INTEGER NOT NULL,
  price     FLOAT   NOT NULL,  -- on the power screen
  unit      INTEGER NOT NULL,
  gamePrice INTEGER NOT NULL,  -- during play
  gameUnit  INTEGER NOT NULL
);

-- A power is offered from the level that introduces it. The game adds the levels before when it is unlocked.
WITH prices (powerId, firstLevel, lastLevel, price, unit, gamePrice) AS (VALUES
  (1,  8, 140, 250, 1,  3),  -- trajectory
  (2, 14, 140,   5, 2,  7),  -- magnet
  (4, 32, 140, 320, 1,  4),  -- ghost zombie
  (5, 40, 140, 370, 1,  5),  -- tap to remove
  (7, 20, 140,   8, 2, 10)   -- skip
)
INSERT INTO levelPowers (leveId, powerId, qty, price, unit, gamePrice, gameUnit)
SELECT levelNo, powerId, 1, price, unit, gamePrice, 2
FROM levelInfo JOIN prices ON levelNo BETWEEN firstLevel AND lastLevel
ORDER BY levelNo, powerId;

CREATE TABLE goalInfo (
  id            INTEGER PRIMARY KEY NOT NULL,
  name          TEXT    NOT NULL,              -- as the lists show it
  shortName     TEXT    NOT NULL,              -- the key that says what counts, and the icon's name
  rewardUnit    INTEGER NOT NULL,
  rewardQty     INTEGER NOT NULL,
  status        INTEGER NOT NULL DEFAULT (0),  -- 1 once completed
  dateCompleted TEXT    NOT NULL DEFAULT '',   -- ddMMyyyy
  priority      INTEGER NOT NULL,              -- the four lowest that are open are active
  goalLimit     INTEGER NOT NULL,
  goalTitle     TEXT    NOT NULL,
  goalAchId     TEXT    NOT NULL DEFAULT ''
);

-- The game knows goals 7, 8 and 40 by their ids.
INSERT INTO goalInfo (priority, id, shortName, goalLimit, rewardUnit, rewardQty, goalTitle, name) VALUES
  ( 1,  1, 'GP_Kill_25',         25, 1, 100, 'Warming Up',    'Kill 25 Zombies'),
  ( 2,  2, '3stars',              3, 1, 150, 'Hat Trick',     'Get 3 Stars On 3 New Levels In A Row'),
  ( 3,  3, 'gameLoad15',         15, 2,   3, 'Regular',       'Start The Game 15 Times'),
  ( 4,  4, 'coinsCollect5000', 5000, 2,   5, 'Piggy Bank',    'Collect 5000 Coins'),
  ( 5,  5, 'gemsSpend5',          5, 1, 250, 'Treat',         'Spend 5 Gems'),
  ( 6,  6, 'energyRefill2',       2, 3,   5, 'Recharged',     'Refill Your Energy 2 Times'),
  ( 7, 40, 'episodStar1',        60, 2,   5, 'Perfectionist', 'Collect All 60 Stars In Lab 1'),
  ( 8,  7, 'episodUnlock4',       1, 1, 500, 'Deeper Down',   'Unlock Lab 4'),
  ( 9,  8, 'episodUnlock5',       1, 2,   5, 'Past Halfway',  'Unlock Lab 5'),
  (10,  9, 'coinsSpend2000',    2000, 2,   5, 'Big Spender',   'Spend 2000 Coins'),
  (11, 10, 'gemsSpend15',         15, 1, 500, 'Gem Cutter',    'Spend 15 Gems'),
  (12, 11, 'coinsCollect10000', 10000, 2, 10, 'Treasure Hoard', 'Collect 10000 Coins'),
  (13, 12, 'coinsSpend10000',  10000, 2,  10, 'High Roller',    'Spend 10000 Coins');

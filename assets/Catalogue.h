#pragma once
// Every file of the resources folder that the game loads through an accessor: the name of the
// accessor, the file's extension and, for pictures, the size of the canvas or window that shows it.
// One list serves the accessors, their tests and the resource generator's checks.

#define MATCHGAME_PICTURES(X) \
    X(p0, ".bmp", 124, 124) \
    X(p1, ".bmp", 124, 124) \
    X(p2, ".bmp", 124, 124) \
    X(p3, ".bmp", 124, 124) \
    X(p4, ".bmp", 124, 124) \
    X(p5, ".bmp", 124, 124) \
    X(p6, ".bmp", 124, 124) \
    X(p7, ".bmp", 124, 124) \
    X(p8, ".bmp", 124, 124) \
    X(p9, ".bmp", 124, 124) \
    X(p10, ".bmp", 124, 124) \
    X(pA, ".bmp", 124, 124) \
    X(pB, ".bmp", 124, 124) \
    X(pC, ".bmp", 124, 124) \
    X(pD, ".bmp", 124, 124) \
    X(pE, ".bmp", 124, 124) \
    X(pF, ".bmp", 124, 124) \
    X(pG, ".bmp", 124, 124) \
    X(pH, ".bmp", 124, 124) \
    X(pI, ".bmp", 124, 124) \
    X(pJ, ".bmp", 124, 124) \
    X(pK, ".bmp", 124, 124) \
    X(pL, ".bmp", 124, 124) \
    X(pM, ".bmp", 124, 124) \
    X(pN, ".bmp", 124, 124) \
    X(pO, ".bmp", 124, 124) \
    X(pP, ".bmp", 124, 124) \
    X(pQ, ".bmp", 124, 124) \
    X(pR, ".bmp", 124, 124) \
    X(pS, ".bmp", 124, 124) \
    X(pT, ".bmp", 124, 124) \
    X(pU, ".bmp", 124, 124) \
    X(pV, ".bmp", 124, 124) \
    X(pW, ".bmp", 124, 124) \
    X(pX, ".bmp", 124, 124) \
    X(pY, ".bmp", 124, 124) \
    X(pZ, ".bmp", 124, 124) \
    X(pAnt, ".bmp", 124, 124) \
    X(pBee, ".bmp", 124, 124) \
    X(pBluebird, ".bmp", 124, 124) \
    X(pButterfly, ".bmp", 124, 124) \
    X(pChick, ".bmp", 124, 124) \
    X(pChicken, ".bmp", 124, 124) \
    X(pDuck, ".bmp", 124, 124) \
    X(pLadybug, ".bmp", 124, 124) \
    X(pMouse, ".bmp", 124, 124) \
    X(pPig, ".bmp", 124, 124) \
    X(pRabbit, ".bmp", 124, 124) \
    X(pSheep, ".bmp", 124, 124) \
    X(pSkunk, ".bmp", 124, 124) \
    X(pWorm, ".bmp", 124, 124) \
    X(pCow, ".bmp", 124, 124) \
    X(pHorse, ".bmp", 124, 124) \
    X(pGoat, ".bmp", 124, 124) \
    X(pRaccoon, ".bmp", 124, 124) \
    X(pFrog, ".bmp", 124, 124) \
    X(pDog, ".bmp", 124, 124) \
    X(pCat, ".bmp", 124, 124) \
    X(pRooster, ".bmp", 124, 124) \
    X(pDragonfly, ".bmp", 124, 124) \
    X(pChipmunk, ".bmp", 124, 124) \
    X(pGoose, ".bmp", 124, 124) \
    X(pGrasshopper, ".bmp", 124, 124) \
    X(pPumpkin, ".bmp", 124, 124) \
    X(pHaybale, ".bmp", 124, 124) \
    X(pMilkingStool, ".bmp", 124, 124) \
    X(pSunflower, ".bmp", 124, 124) \
    X(pSackofGrain, ".bmp", 124, 124) \
    X(pWateringCan, ".bmp", 124, 124) \
    X(pCorn, ".bmp", 124, 124) \
    X(pScarecrow, ".bmp", 124, 124) \
    X(pPitcherofMilk, ".bmp", 124, 124) \
    X(pPie, ".bmp", 124, 124) \
    X(pCheese, ".bmp", 124, 124) \
    X(pBroccoli, ".bmp", 124, 124) \
    X(pButter, ".bmp", 124, 124) \
    X(pHoe, ".bmp", 124, 124) \
    X(pRake, ".bmp", 124, 124) \
    X(pShovel, ".bmp", 124, 124) \
    X(pBucket, ".bmp", 124, 124) \
    X(pMoon, ".bmp", 124, 124) \
    X(pApple, ".bmp", 124, 124) \
    X(pVeggies, ".bmp", 124, 124) \
    X(pBread, ".bmp", 124, 124) \
    X(pPear, ".bmp", 124, 124) \
    X(pEggs, ".bmp", 124, 124) \
    X(pRadishes, ".bmp", 124, 124) \
    X(pBlueberries, ".bmp", 124, 124) \
    X(pStrawberry, ".bmp", 124, 124) \
    X(pCloud, ".bmp", 124, 124) \
    X(pRainbow, ".bmp", 124, 124) \
    X(pSun, ".bmp", 124, 124) \
    X(pWatermelon, ".bmp", 124, 124) \
    X(pNumberBack, ".bmp", 124, 124) \
    X(pAlphabetBack, ".bmp", 124, 124) \
    X(pAnimalsBack, ".bmp", 124, 124) \
    X(pThingsBack, ".bmp", 124, 124) \
    X(pNumberBack2, ".bmp", 60, 60) \
    X(pAlphabetBack2, ".bmp", 60, 60) \
    X(pAnimalsBack2, ".bmp", 60, 60) \
    X(pThingsBack2, ".bmp", 60, 60) \
    X(pNumberBack2depress, ".BMP", 60, 60) \
    X(pAlphabetBack2depress, ".BMP", 60, 60) \
    X(pAnimalsBack2depress, ".BMP", 60, 60) \
    X(pThingsBack2depress, ".BMP", 60, 60) \
    X(pEasy, ".bmp", 60, 60) \
    X(pEasydepressed, ".bmp", 60, 60) \
    X(pHard, ".bmp", 60, 60) \
    X(pHarddepressed, ".bmp", 60, 60) \
    X(pStart, ".bmp", 60, 60) \
    X(pStartdepressed, ".bmp", 60, 60) \
    X(pSplash2, ".BMP", 1000, 700) \
    X(pMain, ".bmp", 1000, 700) \
    X(pPlayAgainSign, ".bmp", 419, 119) \
    X(pTimer, ".bmp", 190, 243) \
    X(pCluckingChicken1, ".bmp", 240, 149) \
    X(pCluckingChicken2, ".bmp", 240, 149) \
    X(pCluckingChicken3, ".bmp", 240, 149) \
    X(pIcon, ".bmp", 128, 128) \
    X(Corvane, ".bmp", 130, 132) \
    X(CorvaneTitle, ".bmp", 380, 58) \
    X(pZeppik, ".bmp", 129, 161)

#define MATCHGAME_SOUNDS(X) \
    X(sndRegSuccess, ".wav") \
    X(sndChicken, ".wav")

// In the order in which the end of the run releases them.
#define MATCHGAME_HELP_TEXTS(X) \
    X(ReadMeFirstMac1, ".txt") \
    X(ReadMeFirstMac2, ".txt") \
    X(ReadMeFirstMac3, ".txt") \
    X(ReadMeFirstMac4, ".txt") \
    X(ReadMeFirstMac6, ".txt") \
    X(ReadMeFirstMac8, ".txt") \
    X(ReadMeFirst0, ".txt") \
    X(ReadMeFirst7, ".txt")
